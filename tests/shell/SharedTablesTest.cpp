#include <gtest/gtest.h>

#include "shell/CarAbility.h"
#include "shell/LocaleText.h"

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
    EXPECT_EQ(localeEntry({}, 0), "");
}
