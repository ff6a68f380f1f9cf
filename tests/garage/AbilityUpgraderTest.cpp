// The ability panel on the real "Shop_Scene": kinds by car index, prices, the first-run rule,
// the upgrade and the language of its texts.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <string>

#include "garage/AbilityUpgrader.h"
#include "garage/ShopUIManager.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "scenes/Scenes.h"

namespace {

// Loads the real shop scene on an engine of its own, so stored keys never carry over from one
// Panel to the next. `before` fills the store ahead of loadScene, because the panel applies its
// first-run rule and picks its car at start. One frame is then run, so a test can read texts and
// press at once.
struct Panel {
    Engine engine;
    AbilityUpgrader* panel = nullptr;
    explicit Panel(std::function<void(Store&)> before = {}) {
        registerScenes(engine, GameConfig{});
        if (before) before(engine.store());
        engine.loadScene("Shop_Scene");
        engine.frame(1.0 / 30);
        panel = engine.find("Canvas")->getComponent<AbilityUpgrader>();
    }
    std::string text(const char* name) { return engine.find(name, true)->getComponent<Text>()->text; }
    // Gives the index of the one active ability icon, -1 when none is active and -2 when several
    // are. Icons 1 and 3 both active give 1 and then -2, and a third one leaves it at -2, so an
    // icon that was not hidden cannot pass for the right answer.
    int shownIcon() {
        int shown = -1;
        for (int i = 0; i < 5; ++i)
            if (engine.find("AbilityIcon" + std::to_string(i), true)->activeSelf())
                shown = shown == -1 ? i : -2;
        return shown;
    }
    float fill() { return engine.find("AbilityBar", true)->getComponent<Image>()->fillAmount(); }
};

// Bar and price both follow from the held seconds: 6 s fills 6 / 10 = 0.6 and costs 6 * 5000 =
// 30000. Cars without an upgradable ability show a full bar, "MAXED" and "-" instead.
TEST(AbilityPanel, KindsByCarIndex) {
    struct Row {
        const char* title;
        const char* seconds;
        float fill;
        int icon;
        const char* button;
        const char* price;
        bool canUpgrade;
    };
    const Row none{"NO ABILITY", "N/A", 1, 0, "MAXED", "-", false};
    const Row police{"NO POLICE", "N/A", 1, 4, "MAXED", "-", false};
    const Row coins{"2X COINS", "6s", 0.6f, 1, "UPGRADE", "30000", true};
    const Row speed{"SPEED BOOST", "3s", 0.3f, 2, "UPGRADE", "15000", true};
    const Row shield{"SHIELD", "3s", 0.3f, 3, "UPGRADE", "15000", true};
    const std::map<int, Row> rows{{-1, none},   {0, none},   {1, coins},   {2, speed},  {3, shield},
                                  {4, police},  {5, speed},  {6, shield},  {7, speed},  {8, coins},
                                  {9, speed},   {10, coins}, {11, police}, {12, coins}, {13, speed},
                                  {14, shield}, {15, none}};
    Panel p;  // a first visit: 3, 3 and 6 seconds
    // One panel goes through all the cars, so each row also proves that the previous car's state
    // is overwritten. Going from car 3 to car 4, for example, must hide icon 3, or shownIcon
    // returns -2.
    for (auto& [car, row] : rows) {
        SCOPED_TRACE("car " + std::to_string(car));
        p.panel->ChangeUIforCar(car);
        EXPECT_EQ(p.text("AbilityTitle"), row.title);
        EXPECT_EQ(p.text("SecondsValue"), row.seconds);
        EXPECT_NEAR(p.fill(), row.fill, 1e-6f);
        EXPECT_EQ(p.shownIcon(), row.icon);
        EXPECT_EQ(p.text("UpgradeButtonText"), row.button);
        EXPECT_EQ(p.text("UpgradeCostText"), row.price);
        EXPECT_EQ(p.panel->CanUpgrade, row.canUpgrade);
    }
    // No coins go for an ability that cannot grow.
    p.engine.store().setInt("Main Amount", 100000);
    p.engine.find("Canvas")->getComponent<ShopUIManager>()->updateCoinsText();
    // Cars -1, 0 and 15 have no ability, and 4 and 11 are the police kind. A single check after
    // the loop is enough, since coins taken by one of the presses would still be missing.
    for (int car : {-1, 0, 4, 11, 15}) {
        p.panel->ChangeUIforCar(car);
        p.panel->ButtonUpgradeAbility();
    }
    EXPECT_EQ(p.engine.store().getInt("Main Amount"), 100000);
}

// The price is 5000 for each second already held, so 3 s costs 15000 and 9 s costs 45000. At 10 s
// there is no price and no upgrade.
TEST(AbilityPanel, PricePerHeldSecond) {
    for (int seconds = 3; seconds <= 10; ++seconds) {
        SCOPED_TRACE(seconds);
        Panel p([&](Store& s) {
            // A speed that is not zero keeps the first-run rule from replacing the shield value
            // under test with 3.
            s.setFloat("Ability_Speed", 3);
            s.setFloat("Ability_Armour", float(seconds));
        });
        p.panel->ChangeUIforCar(3);
        EXPECT_EQ(p.text("UpgradeCostText"), seconds == 10 ? "-" : std::to_string(5000 * seconds));
        EXPECT_EQ(p.panel->CanUpgrade, seconds < 10);
    }
    // Fractions are kept in both text and price: 3.5 * 5000 = 17500.
    Panel half([](Store& s) { s.setFloat("Ability_Speed", 3.5f); });
    half.panel->ChangeUIforCar(2);
    EXPECT_EQ(half.text("SecondsValue"), "3.5s");
    EXPECT_EQ(half.text("UpgradeCostText"), "17500");
}

// A speed that is missing or 0 counts as a first run and resets all three durations to 3, 3 and 6,
// even over a stored 8 or 9. Any other speed leaves the rest alone, so keys that are missing stay
// missing and read as 0.
TEST(AbilityPanel, FirstRunRuleTestsOnlyTheSpeedKey) {
    struct Case {
        const char* what;
        std::function<void(Store&)> stored;
        float speed, armour, dbl;
    } cases[] = {
        {"nothing stored", {}, 3, 3, 6},
        {"speed missing, double 8", [](Store& s) { s.setFloat("Ability_Double", 8); }, 3, 3, 6},
        {"speed 0.0, shield 9",
         [](Store& s) {
             s.setFloat("Ability_Speed", 0);
             s.setFloat("Ability_Armour", 9);
         },
         3, 3, 6},
        {"speed 4, the others missing", [](Store& s) { s.setFloat("Ability_Speed", 4); }, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case has an empty function, which the Panel constructor skips.
        Panel p(c.stored);
        Store& s = p.engine.store();
        EXPECT_EQ(s.getFloat("Ability_Speed"), c.speed);
        EXPECT_EQ(s.getFloat("Ability_Armour"), c.armour);
        EXPECT_EQ(s.getFloat("Ability_Double"), c.dbl);
    }
}

TEST(AbilityPanel, UpgradesAtExactlyThePriceNotOneShortAndStopAtTen) {
    struct Case {
        int coins;
        float after;
        int coinsAfter;
    } cases[] = {{45000, 10, 0}, {44999, 9, 44999}};
    // Car 14 has the shield, and 9 held seconds cost 9 * 5000 = 45000. That exact sum buys the
    // tenth second and leaves 0 coins, while 44999 changes neither value.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        Panel p([&](Store& s) {
            s.setFloat("Ability_Speed", 3);
            s.setFloat("Ability_Armour", 9);
            s.setInt("Main Amount", c.coins);
            s.setInt("ActiveCar", 14);
        });
        p.panel->ButtonUpgradeAbility();
        EXPECT_EQ(p.engine.store().getFloat("Ability_Armour"), c.after);
        EXPECT_EQ(p.engine.store().getInt("Main Amount"), c.coinsAfter);
        if (c.after == 10) {
            EXPECT_EQ(p.text("UpgradeButtonText"), "MAXED");
            EXPECT_EQ(p.text("UpgradeCostText"), "-");
            EXPECT_EQ(p.fill(), 1.0f);
            // 99999 is more than the 50000 that ten held seconds would come to, and still neither
            // the duration nor the coins may move once the cap is reached.
            p.engine.store().setInt("Main Amount", 99999);
            p.panel->ButtonUpgradeAbility();
            EXPECT_EQ(p.engine.store().getFloat("Ability_Armour"), 10.0f);
            EXPECT_EQ(p.engine.store().getInt("Main Amount"), 99999);
        }
    }
}

// Durations are stored per ability and not per car. Car 13 has the speed boost at its first-run 3
// s, so the 15000 coins just pay for the fourth second, and car 5 with the same ability then shows
// 4 s.
TEST(AbilityPanel, AnUnownedCarsUpgradeServesEveryCarWithItsAbility) {
    Panel p([](Store& s) { s.setInt("Main Amount", 15000); });
    p.engine.find("Canvas")->getComponent<ShopUIManager>()->UpdateCars(13);  // previewed, not owned
    p.panel->ButtonUpgradeAbility();
    EXPECT_EQ(p.engine.store().getFloat("Ability_Speed"), 4.0f);
    p.panel->ChangeUIforCar(5);
    EXPECT_EQ(p.text("SecondsValue"), "4s");
}

TEST(AbilityPanel, DamagedDurationsSellNothingBelowZero) {
    // An infinite duration is no number either (the highway runs it as none); a huge one is maxed
    // and its price still fits an int.
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float bad;
        const char* seconds;  // shown before the upgrade
    } cases[] = {{-5.0f, "0s"},  {std::numeric_limits<float>::quiet_NaN(), "0s"},
                 {12.0f, "12s"}, {inf, "0s"},
                 {-inf, "0s"},   {1e10f, nullptr}};
    // At 5000 a second, -5 s would cost -25000, and taking that off the balance would add coins.
    // 1e10 s would cost 5e13, far above the largest int.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bad);
        Panel p([&](Store& s) {
            s.setFloat("Ability_Speed", 3);
            s.setFloat("Ability_Armour", c.bad);
            s.setInt("Main Amount", 1000);
            s.setInt("ActiveCar", 3);
        });
        // A null `seconds` means the text for that value is left unchecked; only the coins and the
        // cost are.
        if (c.seconds) {
            EXPECT_EQ(p.text("SecondsValue"), c.seconds);
        }
        p.panel->ButtonUpgradeAbility();
        EXPECT_LE(p.engine.store().getInt("Main Amount"), 1000) << "an upgrade never pays the player";
        EXPECT_GE(p.panel->UpgradeCostInt, 0);
    }
}

TEST(AbilityPanel, TextsFollowTheLanguageAndAForeignIndexReadsEnglish) {
    struct Case {
        int locale;
        const char* title;
    } cases[] = {{0, "SPEED BOOST"}, {1, "SPOEDHUPSTOOT"}, {7, "SPEED BOOST"}, {-2, "SPEED BOOST"}};
    // Locales 7 and -2 have no texts of their own and must fall back to the English title. Car 2
    // has the speed boost.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        Panel p([&](Store& s) {
            s.setInt("LocaleKey", c.locale);
            s.setInt("ActiveCar", 2);
        });
        EXPECT_EQ(p.text("AbilityTitle"), c.title);
    }
}

}  // namespace
