/*
 * Checks three small shared helpers: the lookup from car index to ability, the choice of a text by
 * language key, and 32-bit sums that stop at the ends of their range. Each test is a table of
 * inputs and results, weighted towards values outside the normal range.
 */
#include <gtest/gtest.h>

#include "shell/CarAbility.h"
#include "shell/LocaleText.h"
#include "shell/SaturatingSum.h"

TEST(CarAbility, EveryIndexMapsToItsKind) {
    using K = CarAbilityKind;
    K expected[] = {K::None,        K::DoubleCoins, K::SpeedBoost,  K::Shield,      K::EscapeCops,
                    K::SpeedBoost,  K::Shield,      K::SpeedBoost,  K::DoubleCoins, K::SpeedBoost,
                    K::DoubleCoins, K::EscapeCops,  K::DoubleCoins, K::SpeedBoost,  K::Shield};
    for (int car = 0; car < 15; ++car) EXPECT_EQ(carAbilityKind(car), expected[car]) << "car " << car;
    for (int car : {-1, 15, 16, 1000, -2147483647 - 1})
        EXPECT_EQ(carAbilityKind(car), K::None) << "car " << car;
}

TEST(LocaleText, OutOfRangeReadsTheFirstEntry) {
    std::vector<std::string> texts{"en", "af", "zu"};
    struct Case {
        int key;
        const char* expected;
    } cases[] = {{0, "en"}, {1, "af"}, {2, "zu"}, {3, "en"}, {-1, "en"}, {1 << 30, "en"}};
    for (auto c : cases) EXPECT_EQ(localeEntry(texts, c.key), c.expected) << "key " << c.key;
    // An empty list has no first entry to fall back on, so it needs a result of its own.
    EXPECT_EQ(localeEntry({}, 0), "");
}

// Sums past either end of the 32-bit range hold at that end; everything inside is exact.
TEST(SaturatingSum, HoldsAtTheEndsOfThe32BitRange) {
    // The lowest value is written as a subtraction because 2147483648 alone doesn't fit an int.
    constexpr int32_t top = 2147483647, bottom = -2147483647 - 1;
    struct Case {
        // For example, 0 - bottom would be 2147483648, one past the top, so it holds at top.
        int32_t a, b, sum, difference;
    } cases[] = {
        {2, 3, 5, -1},
        {top, 1, top, top - 1},
        {top, top, top, 0},
        {bottom, -1, bottom, bottom + 1},
        {bottom, top, -1, bottom},
        {0, bottom, bottom, top},
        {-5, bottom, bottom, top - 4},
    };
    for (auto c : cases) {
        EXPECT_EQ(saturatingSum(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(saturatingDifference(c.a, c.b), c.difference) << c.a << " - " << c.b;
    }
}
