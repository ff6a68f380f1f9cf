/*
 * Tests the script reader at two layers: split, which turns one line into words or an error, and
 * next, which takes lines from a stream, numbers them and hands on their words or error. Fixed
 * cases settle the rules for quotes, comments and escapes. The random tests then make a round trip
 * through quoteAll, which writes words in a form that split must read back unchanged. A failed
 * line carries no words, and it doesn't end the reading of the stream.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScriptReader.h"

using namespace std::string_literals;
using Words = std::vector<std::string>;

namespace {

// Writes words back in the script syntax: every word quoted, quotes and backslashes escaped.
std::string quoteAll(const Words& words) {
    // Quoting even plain words keeps an empty word as "" and stops # and blanks from being read as
    // syntax. A word with a NUL can't be written this way, as split refuses that byte inside
    // quotes too.
    std::string line;
    for (const std::string& w : words) {
        line += line.empty() ? "\"" : " \"";
        for (char c : w) {
            if (c == '"' || c == '\\') line += '\\';
            line += c;
        }
        line += '"';
    }
    return line;
}

}  // namespace

TEST(ScriptReader, SplitsWordsQuotesAndComments) {
    struct Case {
        std::string line;
        Words words;
    } cases[] = {
        {"frames 10", {"frames", "10"}},
        {"  frames\t\t10   ", {"frames", "10"}},
        {"", {}},
        {" \t ", {}},
        {"# a comment", {}},
        {"   # indented comment \"unclosed", {}},
        {"frames 10 # ten", {"frames", "10"}},
        {"frames 10# ten", {"frames", "10"}},
        {"frames 10\r", {"frames", "10"}},
        {"setpref \"Main Amount\" int 500", {"setpref", "Main Amount", "int", "500"}},
        {"text Field \"\"", {"text", "Field", ""}},
        {R"(text F "say \"hi\" \\o/")", {"text", "F", R"(say "hi" \o/)"}},
        {"text F \"a # not a comment\"", {"text", "F", "a # not a comment"}},
        {"text F \"tab\there\"", {"text", "F", "tab\there"}},
        {"text F \"x\"# comment", {"text", "F", "x"}},
        {"text F \"x\"\r", {"text", "F", "x"}},
        {R"(text F a\b)", {"text", "F", R"(a\b)"}},  // backslash is plain outside quotes
        {"press Road3/PickUpPoint", {"press", "Road3/PickUpPoint"}},
        {"text F \xff\xfe\x80 \"\xc3\"", {"text", "F", "\xff\xfe\x80", "\xc3"}},
        {"text F \x01\x7f", {"text", "F", "\x01\x7f"}},
    };
    for (const auto& c : cases) {
        auto s = ScriptReader::split(c.line);
        // The error is dereferenced only when the assertion fails, which is when there is one.
        ASSERT_TRUE(s.ok()) << c.line << ": " << *s.error;
        EXPECT_EQ(s.words, c.words) << c.line;
    }
}

// Columns count from 1: in the first case the quote is the eighth character, and an unterminated
// quote is reported there, not at the end of the line. The s suffix on the NUL cases keeps the
// bytes after \0, which conversion from a plain literal would cut off.
TEST(ScriptReader, RejectsBadQuotingWithTheColumn) {
    struct Case {
        std::string line;
        std::string message;
    } cases[] = {
        {"text F \"abc", "unterminated quote (opened at column 8)"},
        {"text F \"abc\\", "unterminated quote (opened at column 8)"},
        {"text F \"abc\\\"", "unterminated quote (opened at column 8)"},
        {"text F \"abc\r", "unterminated quote (opened at column 8)"},
        {R"(text F "C:\temp")", "bad escape \"\\t\" at column 11"},
        {"text F \"a\\\x01\"", "bad escape \"\\\\x01\" at column 10"},
        {R"(text F ab"cd")", "quote inside a word at column 10"},
        {R"(text F "ab"cd)", "text right after a closing quote at column 12"},
        {R"(text F "a""b")", "text right after a closing quote at column 11"},
        {"text F a\0b"s, "NUL byte at column 9"},
        {"text F \"a\0b\""s, "NUL byte at column 10"},
    };
    for (const auto& c : cases) {
        auto s = ScriptReader::split(c.line);
        ASSERT_FALSE(s.ok()) << c.line;
        EXPECT_NE(s.error->find(c.message), std::string::npos) << c.line << " gave: " << *s.error;
        // Words read before the error must not be left behind, or a caller could take half a line
        // for a whole one.
        EXPECT_TRUE(s.words.empty()) << c.line;
    }
}

TEST(ScriptReader, HugeLinesSplitInOnePass) {
    std::string many;
    for (int i = 0; i < 200000; ++i) many += "ab ";
    auto s = ScriptReader::split(many);
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s.words.size(), 200000u);

    std::string big(3'000'000, 'x');
    s = ScriptReader::split("text F \"" + big + "\"");
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s.words.at(2), big);

    // The 3,000,000 backslashes pair up as 1,500,000 escapes with no closing quote after them.
    s = ScriptReader::split("\"" + std::string(3'000'000, '\\'));  // unterminated, all escapes
    EXPECT_FALSE(s.ok());
}

// Random bytes drawn mostly from the characters that matter to the rules: any line must give
// words or one error line, and words must survive being written back quoted.
TEST(ScriptReader, RandomBytesGiveWordsOrAnErrorAndRoundTrip) {
    std::mt19937 rng(20240611);
    // The literal is broken before ab because those letters are hex digits and would otherwise
    // join the \x80 escape.
    const std::string special =
        " \t\r\n\"\\#\0\xff\x80"
        "ab"s;
    std::uniform_int_distribution<int> length(0, 60), pick(0, 1), anyByte(0, 255);
    std::uniform_int_distribution<std::size_t> which(0, special.size() - 1);
    int ok = 0, failed = 0;
    for (int n = 0; n < 30000; ++n) {
        std::string line;
        // The length is drawn once, when the loop starts; on average half of the bytes come from
        // the special set.
        for (int i = length(rng); i > 0; --i)
            line += pick(rng) ? special[which(rng)] : static_cast<char>(anyByte(rng));
        auto s = ScriptReader::split(line);
        if (!s.ok()) {
            ++failed;
            EXPECT_TRUE(s.words.empty());
            EXPECT_FALSE(s.error->empty());
            EXPECT_EQ(s.error->find('\n'), std::string::npos) << *s.error;
            continue;
        }
        ++ok;
        auto again = ScriptReader::split(quoteAll(s.words));
        ASSERT_TRUE(again.ok()) << quoteAll(s.words);
        EXPECT_EQ(again.words, s.words);
    }
    // Both outcomes must be exercised for the run to mean anything.
    EXPECT_GT(ok, 1000);
    EXPECT_GT(failed, 1000);
}

TEST(ScriptReader, QuotedWordsRoundTripAnyBytesButNul) {
    std::mt19937 rng(7);
    // Bytes start at 1 because NUL is an error even in quotes. Line breaks are in the range, as
    // split treats its whole string as one line.
    std::uniform_int_distribution<int> count(0, 5), length(0, 12), byte(1, 255);
    for (int n = 0; n < 5000; ++n) {
        Words words(count(rng));
        for (auto& w : words)
            for (int i = length(rng); i > 0; --i) w += static_cast<char>(byte(rng));
        auto s = ScriptReader::split(quoteAll(words));
        ASSERT_TRUE(s.ok()) << quoteAll(words) << ": " << *s.error;
        EXPECT_EQ(s.words, words);
    }
}

TEST(ScriptReader, ReadsNumberedLinesOfAStream) {
    std::istringstream in(
        "\xEF\xBB\xBF"
        "frames 1\r\n\n# note\nbad \"x\ntext F \"a\0b\"\nlast"s);
    ScriptReader reader(in);
    struct Want {
        int number;
        Words words;
        bool error;
    } want[] = {
        {1, {"frames", "1"}, false}, {2, {}, false}, {3, {}, false}, {4, {}, true}, {5, {}, true},
        {6, {"last"}, false},
    };
    ScriptReader::Line line;
    for (const auto& w : want) {
        ASSERT_TRUE(reader.next(line)) << "line " << w.number;
        EXPECT_EQ(line.number, w.number);
        EXPECT_EQ(line.words, w.words) << "line " << w.number;
        EXPECT_EQ(line.error.has_value(), w.error) << "line " << w.number;
    }
    EXPECT_FALSE(reader.next(line));
    EXPECT_FALSE(reader.next(line));
}

TEST(ScriptReader, ReadsNoFurtherThanTheLineAskedFor) {
    // Interactive use: the rest of the input must still be unread after each line.
    std::istringstream in("state\nframes 1\n");
    ScriptReader reader(in);
    ScriptReader::Line line;
    ASSERT_TRUE(reader.next(line));
    // Drains what is left in the stream; a reader that had buffered ahead would leave less than
    // the whole second line.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "frames 1\n");
}

TEST(ScriptReader, OverlongLineIsAnErrorAndReadingGoesOn) {
    std::istringstream in(std::string(ScriptReader::maxLineBytes + 10, 'a') + "\nframes 2\n");
    ScriptReader reader(in);
    ScriptReader::Line line;
    ASSERT_TRUE(reader.next(line));
    ASSERT_TRUE(line.error.has_value());
    EXPECT_NE(line.error->find("longer than"), std::string::npos);
    ASSERT_TRUE(reader.next(line));
    // Number 2 shows that the rest of the overlong line was skipped and not handed out as a line
    // of its own.
    EXPECT_EQ(line.number, 2);
    EXPECT_EQ(line.words, (Words{"frames", "2"}));
}
