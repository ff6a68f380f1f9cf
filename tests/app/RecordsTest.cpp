/*
 * Pins down the text form of records: how a field is escaped, how fields are joined with tabs, how
 * numbers are printed and how an expected value is compared with an actual one. Escaping keeps a
 * record on one line with a fixed number of fields. Numbers print short yet read back as the same
 * value, so comparing plain text is enough unless a ~ asks for a tolerance.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "app/Records.h"

namespace {

// Starts with one empty field and adds another at each tab, so n tabs give n + 1 fields and empty
// ones at either end are kept.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == '\t')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

}  // namespace

TEST(Records, EscapesTheBytesThatWouldSplitARecord) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"plain text", "plain text"},
        {"", ""},
        {"a\tb", "a\\tb"},
        {"line\nbreak", "line\\nbreak"},
        {"cr\r", "cr\\r"},
        {"back\\slash", "back\\\\slash"},
        {"\\t", "\\\\t"},  // a typed backslash-t must not read as an escaped tab
        {"\xff\x01 \xc3\xa9", "\xff\x01 \xc3\xa9"},
    };
    for (const auto& c : cases) EXPECT_EQ(Records::escapeField(c.in), c.out) << c.in;
}

TEST(Records, RecordKeepsItsFieldCountWhateverTheText) {
    // Unescaped, the line break would start a second line and the two tabs would add two fields.
    // The record must still have three fields, with the break and the tabs shown as two-character
    // escapes.
    const std::string forged = "x\nscore\tBest\t999999";
    const std::string line = Records::formatRecord("text", "Slogan", forged);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(splitTabs(line), (std::vector<std::string>{"text", "Slogan", "x\\nscore\\tBest\\t999999"}));

    EXPECT_EQ(Records::formatRecord("vibrate"), "vibrate");
    EXPECT_EQ(
        Records::formatRecord("sound", std::string("Music"), "Theme", Records::formatFloat(0.5f), "muted"),
        "sound\tMusic\tTheme\t0.5\tmuted");
    EXPECT_EQ(Records::formatRecord("pref", std::vector<std::string>{"Main Amount", "int", "500"}),
              "pref\tMain Amount\tint\t500");
}

// 0.1f + 0.2f prints as 0.3 because the sum is the float nearest to 0.3, and the text has just
// enough digits to tell it from its neighbours. The sign is dropped from negative zero and from
// NaN.
TEST(Records, FloatsPrintShortAndPlain) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {0.4f, "0.4"},
        {1.0f, "1"},
        {-2.5f, "-2.5"},
        {0.1f + 0.2f, "0.3"},
        {100000.0f, "100000"},
        {16777216.0f, "16777216"},
        {0.0001f, "0.0001"},
        {1e-7f, "1e-07"},
        {1e10f, "1e+10"},
        {-0.0f, "0"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
        {std::numeric_limits<float>::quiet_NaN(), "nan"},
        {-std::numeric_limits<float>::quiet_NaN(), "nan"},
    };
    for (const auto& c : cases) EXPECT_EQ(Records::formatFloat(c.value), c.text) << c.text;
    EXPECT_EQ(Records::formatDouble(0.1), "0.1");
    // Widening 0.4f keeps the float's rounding error, and at double precision those digits show.
    EXPECT_EQ(Records::formatDouble(static_cast<double>(0.4f)), "0.4000000059604645");
    EXPECT_EQ(Records::formatDouble(123456789012.0), "123456789012");
    EXPECT_EQ(Records::formatFloats({0, 0.5f, -12}), "0,0.5,-12");
}

// Any finite float, from every exponent, must read back as the very same bits.
TEST(Records, FloatTextReadsBackAsTheSameValue) {
    std::mt19937 rng(42);
    for (int i = 0; i < 200000; ++i) {
        const float f = std::bit_cast<float>(static_cast<uint32_t>(rng()));
        // Zero is left out because -0 prints as 0, so its sign bit would not come back.
        if (!std::isfinite(f) || f == 0) continue;
        const std::string text = Records::formatFloat(f);
        float back = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), back);
        // The end pointer shows that the whole text was read as one number.
        ASSERT_TRUE(ec == std::errc() && end == text.data() + text.size()) << text;
        ASSERT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(f)) << text;
    }
    std::mt19937_64 rng64(43);
    for (int i = 0; i < 100000; ++i) {
        const double d = std::bit_cast<double>(static_cast<uint64_t>(rng64()));
        if (!std::isfinite(d) || d == 0) continue;
        const std::string text = Records::formatDouble(d);
        double back = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_TRUE(ec == std::errc() && end == text.data() + text.size()) << text;
        ASSERT_EQ(std::bit_cast<uint64_t>(back), std::bit_cast<uint64_t>(d)) << text;
    }
}

// Without ~ the two texts must be equal. With it, lists are compared part by part and each pair of
// numbers may differ by 1e-3: 11.9995 against 12 is 0.0005 off and passes, 12.01 is 0.01 off and
// fails. A differing number of parts, or an empty part, fails too.
TEST(Records, ExpectComparesTextOrNumbersWithinATolerance) {
    struct Case {
        const char* actual;
        const char* expected;
        bool match;
    } cases[] = {
        {"500", "500", true},
        {"500", "500.0", false},  // without ~ the text must match
        {"Game_Scene", "Game_Scene", true},
        {"Game_Scene", "game_scene", false},
        {"", "", true},
        {"1.0004", "~1", true},
        {"0.301", "~0.3", true},  // exactly 1e-3 apart in decimal
        {"0.3012", "~0.3", false},
        {"-0.0009", "~0", true},
        {"1e-05", "~0", true},
        {"1e+05", "~100000", true},
        {"2", "~1", false},
        {"abc", "~1", false},
        {"1", "~abc", false},
        {"~abc", "~abc", true},  // a ~ text that is not a number still matches itself
        {"nan", "~nan", false},  // only finite numbers compare within a tolerance
        {"nan", "~0", false},
        {"inf", "~inf", false},
        {"1", "~", false},
        {"0,0.5,12", "~0,0.5,12", true},
        {"0.0004,0.5,11.9995", "~0,0.5,12", true},
        {"0,0.5,12.01", "~0,0.5,12", false},
        {"0,0.5", "~0,0.5,12", false},
        {"0,0.5,12,1", "~0,0.5,12", false},
        {"0,,12", "~0,0,12", false},
        {"true", "true", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Records::compareExpected(c.actual, c.expected), c.match)
            << c.actual << " vs " << c.expected;
}
