// The open world's economy in the scene as built: the board's counting and evaluation over the
// stored keys, the wallet, the coin's return, the light's phases and reward, and the pick-up and
// drop-off points with their load bars, cooldown and pairing. The car is put where a test needs it.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "openworld/OpenWorldCoin.h"
#include "openworld/OpenWorldCurrencyManager.h"
#include "openworld/OpenWorldDropOff.h"
#include "openworld/OpenWorldMissionSystem.h"
#include "openworld/OpenWorldPassenger.h"
#include "openworld/OpenWorldRobot.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Text.h"
#include "progression/LevelUIManager.h"
#include "scenes/Scenes.h"
#include "shell/PlayerLevelSystem.h"
#include "support/OpenWorldFixture.h"
#include "support/TutorialsSeen.h"

namespace {

using Board = OpenWorldMissionSystem;

// "OpenWorldTest" on a store that has also seen the first-time dialogs (the first pick-up and
// drop-off would freeze time), then the prefs the test gives.
std::vector<std::pair<std::string, int>> tutorialsSeen(
    const std::vector<std::pair<std::string, int>>& prefs) {
    std::vector<std::pair<std::string, int>> all = openWorldTutorialsSeen();
    all.insert(all.end(), prefs.begin(), prefs.end());
    return all;
}

struct OpenWorld : OpenWorldFixture {
    explicit OpenWorld(const std::vector<std::pair<std::string, int>>& prefs = {})
        : OpenWorldFixture(tutorialsSeen(prefs)) {}
    // The car's middle at z on the road (it is seen there from the next physics step).
    void carAt(float z) { OpenWorldFixture::carAt(0, z); }
    void carAway() { carAt(-30); }  // behind the start: in no zone
    std::string text(const char* name) { return at<Text>(name).text; }
    Board& board() { return *Board::OWMSinstance; }
    OpenWorldPassenger& pickUp() { return at<OpenWorldPassenger>("PickUp_1"); }
    OpenWorldDropOff& dropOff(int i) { return at<OpenWorldDropOff>("DropOff_" + std::to_string(i)); }
    float zOf(const char* name) { return object(name).transform().position().z; }
    float barX(const std::string& zone) { return object(zone + "/LoadBar").transform().localScale().x; }
    // A car parked in the zone until it fires (about 2 s), then taken away.
    void stopIn(const char* zone) {
        carAt(zOf(zone));
        seconds(2.2);
        carAway();
        frames(1);
    }
};

}  // namespace

TEST(OpenWorldMissionSystem, CountsOnlyIntoAnUnfinishedSlotOfTheType) {
    // Set 0 is PassengersCol, Coins, Robots; HitObj and PassengersDrop are not in it.
    OpenWorld w;
    struct Case {
        void (*count)(Board&);
        const char* key;
        int stored;
    } cases[] = {
        {[](Board& b) { b.AddPassenger(); }, "OWMPassengersCol", 1},
        {[](Board& b) { b.AddCoins(7); }, "OWMCoins", 7},
        {[](Board& b) { b.AddRobotPassed(); }, "OWMRobots", 1},
        {[](Board& b) { b.AddObjHit(); }, "OWMHitObj", 0},
        {[](Board& b) { b.AddPassengerDrop(); }, "OWMPassengersDrop", 0},
    };
    for (const Case& c : cases) {
        c.count(w.board());
        EXPECT_EQ(w.pref(c.key), c.stored) << c.key;
        EXPECT_EQ(w.engine.store().hasKey(c.key), c.stored != 0)
            << c.key << ": nothing stored without a slot";
    }
    // Counters stop at the 32-bit limit instead of wrapping round.
    w.board().AddCoins(INT_MAX);
    EXPECT_EQ(w.pref("OWMCoins"), INT_MAX);
    // Open-world counts never reach the highway board's keys.
    EXPECT_FALSE(w.engine.store().hasKey("MissionCoins"));
    EXPECT_FALSE(w.engine.store().hasKey("MissionPassengers"));
}

TEST(OpenWorldMissionSystem, TheFirstFrameEvaluatesStoredProgressAndAdvancesInOneCall) {
    // Set 0 met in the store before the scene opens: its first frame completes all three (300
    // points, granted by a service that loaded first), advances to set 1 and evaluates that too.
    OpenWorld w({{"OWMPassengersCol", 1}, {"OWMCoins", 30}, {"OWMRobots", 1}, {"OWMPassengersDrop", 1}});
    EXPECT_EQ(w.pref("OWMissionSet"), 1);
    EXPECT_EQ(w.board().missionSet, 1);
    EXPECT_EQ(w.pref("PlayerLevel"), 3);  // 300 points: 20 for level 1, 100 for 2, 100 for 3
    // Set 1 is PassengersDrop, HitObj, Robots: the stored delivery completes slot 1 at once.
    EXPECT_TRUE(w.board().MissionComplete[0]);
    EXPECT_EQ(w.pref("OWMission1"), 1);
    EXPECT_EQ(w.pref("OWMPassengersDrop"), 0);
    EXPECT_EQ(w.text("MissionText1"), "Mission complete!");
    EXPECT_EQ(w.text("MissionText2"), "Hit cones or lamps: 0/1");
    EXPECT_EQ(w.text("MissionText3"), "Pass green robots: 0/1");
    // The level panel shows the new experience without being opened.
    auto* service = PlayerLevelSystem::PLSinstance.get();
    EXPECT_EQ(w.text("XPProgression"),
              std::to_string(service->PlayerCurrentXP) + "/" + std::to_string(service->XPtoNextLevel));
    EXPECT_EQ(service->PlayerCurrentXP, w.pref("CurrentXP"));
}

TEST(OpenWorldMissionSystem, StoredValuesOutOfRangeReadAsTheNearestSetAndTheFirstLanguage) {
    struct Case {
        int storedSet, locale;
        int set;
        const char* slot1;
    } cases[] = {
        {57, 1, 10, "Missie voltooi!"},  // all done, in the chosen language
        {10, 9, 10, "Mission complete!"},
        {-4, 9, 0, "Collect passengers: 0/1"},  // a language the texts don't have reads English
        {3, 1, 3, "Laai passasiers af: 0/2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("set " + std::to_string(c.storedSet) + " locale " + std::to_string(c.locale));
        OpenWorld w({{"OWMissionSet", c.storedSet}, {"LocaleKey", c.locale}});
        EXPECT_EQ(w.board().missionSet, c.set);
        EXPECT_EQ(w.text("MissionText1"), c.slot1);
        EXPECT_EQ(w.pref("OWMissionSet"), c.storedSet);  // read, not written back
        EXPECT_EQ(w.pref("LocaleKey"), c.locale);
        if (c.set == 10) {
            EXPECT_EQ(w.text("MissionText2"), "");
            EXPECT_EQ(w.text("MissionText3"), "");
            // All done: the panel grants nothing; the types the board holds still count.
            int xp = w.pref("CurrentXP");
            w.at<LevelUIManager>("LevelUIManager").toggleLevelUIDisplay();
            EXPECT_EQ(w.pref("CurrentXP"), xp);
            w.board().AddObjHit();
            w.board().AddCoins(5);
            EXPECT_EQ(w.pref("OWMHitObj"), 1);
            EXPECT_FALSE(w.engine.store().hasKey("OWMCoins"));
        }
    }
}

TEST(OpenWorldMissionSystem, ASlotCompletedBeforeALoadShowsItsTextInTheChosenLanguage) {
    OpenWorld w({{"OWMissionSet", 2}, {"OWMission2", 1}, {"LocaleKey", 1}, {"OWMRobots", 1}});
    // Set 2 is PassengersCol, Robots, HitObj: slot 2 was done; its stored count is left alone.
    EXPECT_TRUE(w.board().MissionComplete[1]);
    EXPECT_EQ(w.text("MissionText2"), "Missie voltooi!");
    EXPECT_EQ(w.text("MissionText1"), "Laai passasiers op: 0/2");
    w.board().AddRobotPassed();  // no unfinished Robots slot: nothing stored
    EXPECT_EQ(w.pref("OWMRobots"), 1);
}

TEST(OpenWorldCurrencyManager, WithoutAStoredBalanceTheFirstCreditStoresOne) {
    OpenWorld fresh;
    OpenWorldCurrencyManager::OWCMInstance->IncrementCoins(1);
    EXPECT_EQ(fresh.pref("Main Amount"), 1);
    EXPECT_EQ(fresh.text("Coins_Text"), "1");
}

TEST(OpenWorldCurrencyManager, TheBoardCountsFirstThenTheBalanceRisesAndShows) {
    OpenWorld w({{"Main Amount", 100}, {"TotalPassengerCount", 4}});
    auto& wallet = *OpenWorldCurrencyManager::OWCMInstance;
    EXPECT_EQ(w.text("Coins_Text"), "100");
    EXPECT_EQ(w.text("Passenger_Count"), "4");
    wallet.IncrementCoins(3);
    EXPECT_EQ(w.pref("OWMCoins"), 3);
    EXPECT_EQ(w.pref("Main Amount"), 103);
    EXPECT_EQ(w.text("Coins_Text"), "103");
    EXPECT_EQ(w.text("Coins_Shadow"), "103");
    wallet.IncrementPassengers(2);
    EXPECT_EQ(w.pref("TotalPassengerCount"), 6);
    EXPECT_EQ(w.text("Passenger_Count"), "6");
    // The balance stops at the 32-bit limit.
    w.engine.store().setInt("Main Amount", INT_MAX - 1);
    wallet.IncrementCoins(5);
    EXPECT_EQ(w.pref("Main Amount"), INT_MAX);
    EXPECT_EQ(w.text("Coins_Text"), std::to_string(INT_MAX));
}

TEST(OpenWorldCoin, PaysOnceAndComesBackAfterTenSecondsOfGameTime) {
    OpenWorld w;
    auto& coin = w.at<OpenWorldCoin>("Coin_1");
    float z = w.zOf("Coin_1");
    w.carAt(z);
    w.frames(2);
    EXPECT_EQ(w.pref("Main Amount"), 1);
    EXPECT_FALSE(coin.Active);
    EXPECT_FALSE(w.object("Coin_1/Coin").activeSelf());
    // Through it again within the 10 s: nothing.
    w.carAway();
    w.frames(2);
    w.carAt(z);
    w.frames(2);
    EXPECT_EQ(w.pref("Main Amount"), 1);
    // Time stands still at time scale 0: still away after 20 s of real time.
    w.carAway();
    w.engine.setTimeScale(0);
    w.seconds(20);
    EXPECT_FALSE(coin.Active);
    w.engine.setTimeScale(1);
    w.seconds(9.5);  // 9.7 s of game time since the touch
    EXPECT_FALSE(coin.Active);
    w.seconds(0.5);  // 10.2 s
    EXPECT_TRUE(coin.Active);
    EXPECT_TRUE(w.object("Coin_1/Coin").activeSelf());
    w.carAt(z);
    w.frames(2);
    EXPECT_EQ(w.pref("Main Amount"), 2);
    EXPECT_EQ(w.pref("OWMCoins"), 2);
}

TEST(OpenWorldRobot, GreenFirstThenFiveSecondPhasesWithACountdownWhileRed) {
    OpenWorld w;  // one frame run: the light set red in the scene has turned green
    auto& light = w.at<OpenWorldRobot>("Light_1");
    EXPECT_FALSE(light.RedLightON);
    EXPECT_TRUE(w.object("Light_1/GreenLight").activeSelf());
    EXPECT_FALSE(w.object("Light_1/RobotText").activeSelf());
    // Frame by frame: the phase changes come 150 frames (5 s) apart.
    std::vector<int> changes;
    std::vector<std::string> shown;  // in the first red phase, each number once
    bool red = light.RedLightON;
    for (int frame = 2; frame <= 460; ++frame) {
        w.frames(1);
        if (light.RedLightON != red) changes.push_back(frame);
        red = light.RedLightON;
        bool firstRed = red && changes.size() == 1;
        if (firstRed && (shown.empty() || shown.back() != w.text("RobotText")))
            shown.push_back(w.text("RobotText"));
    }
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_NEAR(changes[0], 151, 1);
    EXPECT_NEAR(changes[1] - changes[0], 150, 1);
    EXPECT_NEAR(changes[2] - changes[1], 150, 1);
    // The frame that ends a phase still shows 1; the next shows 5.
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "5", "4", "3", "2", "1"}));
}

TEST(OpenWorldRobot, LeavingOnGreenPaysOncePerGreenPhase) {
    OpenWorld w;
    auto& light = w.at<OpenWorldRobot>("Light_1");
    float z = w.zOf("Light_1");
    auto passThrough = [&] {
        w.carAt(z);
        w.frames(2);
        w.carAway();
        w.frames(2);
    };
    passThrough();  // green: 5 coins, 15 points, one robot
    EXPECT_EQ(w.pref("Main Amount"), 5);
    EXPECT_EQ(w.pref("OWMRobots"), 1);
    EXPECT_EQ(w.pref("PlayerLevel") * 1000 + w.pref("CurrentXP"), 15);
    EXPECT_TRUE(light.RewardUsed);
    passThrough();  // the same green phase: nothing
    EXPECT_EQ(w.pref("Main Amount"), 5);
    while (!light.RedLightON) w.frames(1);
    passThrough();  // red: nothing
    EXPECT_EQ(w.pref("Main Amount"), 5);
    w.carAt(z);  // in on red, out after the change to green: pays
    while (light.RedLightON) w.frames(1);
    w.frames(2);
    w.carAway();
    w.frames(2);
    EXPECT_EQ(w.pref("Main Amount"), 10);
    EXPECT_EQ(w.pref("OWMRobots"), 2);
}

TEST(OpenWorldPassenger, TheLoadBarFillsOverSixtyFramesAndFiresOnTheSixtyFirst) {
    OpenWorld w;
    auto& pickUp = w.pickUp();
    w.carAt(w.zOf("PickUp_1"));
    w.frames(1);  // the step that finds the car inside: the timer starts with the next frame
    ASSERT_TRUE(pickUp.carInside);
    int frames = 0;
    float lastBar = 0;
    while (!pickUp.consumed && frames < 100) {
        lastBar = w.barX("PickUp_1");
        w.frames(1);
        ++frames;
    }
    EXPECT_EQ(frames + 1, 61);  // counting the frame of the entry, whose update already ran the timer
    EXPECT_GT(w.barX("PickUp_1"), 24.5f);  // the value from before the last increment
    EXPECT_LT(w.barX("PickUp_1"), 25);
    EXPECT_LT(lastBar, w.barX("PickUp_1"));
    EXPECT_FALSE(pickUp.carInside);
    EXPECT_EQ(pickUp.t, 0);
    EXPECT_EQ(w.pref("Main Amount"), 3);
    EXPECT_EQ(w.pref("OWMPassengersCol"), 1);
    EXPECT_FALSE(w.dropOff(1).consumed);  // its pair is armed, the other drop-off is not
    EXPECT_TRUE(w.dropOff(2).consumed);
    EXPECT_TRUE(w.object("DropOff_1/DropoffIcon").activeSelf());
    EXPECT_FALSE(w.object("PickUp_1/PickupIcon").activeSelf());
    w.frames(20);  // 0.6 s later the figure is hidden
    EXPECT_FALSE(w.object("PickUp_1/Passenger").activeSelf());
}

TEST(OpenWorldPassenger, LeavingEarlyStartsOverAndACarStillInsideMustComeBackIn) {
    OpenWorld w;
    auto& pickUp = w.pickUp();
    float z = w.zOf("PickUp_1");
    int entered = 0;
    pickUp.OWEnterPassengerEvent.addListener([&entered] { ++entered; });
    w.carAt(z);
    w.seconds(1.5);
    EXPECT_GT(pickUp.t, 0.7f);
    w.carAway();
    w.frames(2);
    EXPECT_EQ(pickUp.t, 0);
    EXPECT_EQ(w.barX("PickUp_1"), 0);
    w.carAt(z);
    w.seconds(1.5);
    EXPECT_FALSE(pickUp.consumed);  // started again from 0
    w.seconds(0.7);
    EXPECT_TRUE(pickUp.consumed);
    EXPECT_EQ(entered, 2);  // raised on every entry
    // Staying through the 15 s cooldown: available again, but no timer until the car comes back.
    w.seconds(15);
    EXPECT_FALSE(pickUp.consumed);
    w.seconds(3);
    EXPECT_FALSE(pickUp.carInside);
    EXPECT_EQ(w.pref("Main Amount"), 3);
    w.carAway();
    w.frames(2);
    w.stopIn("PickUp_1");
    EXPECT_EQ(w.pref("Main Amount"), 6);
    EXPECT_EQ(entered, 3);
}

TEST(OpenWorldDropOff, DeliversOnlyWhenArmedAndPaysEachArmingOnce) {
    OpenWorld w;
    int entered = 0;
    w.dropOff(1).OWEnterDropOffEvent.addListener([&entered] { ++entered; });
    w.stopIn("DropOff_1");  // unarmed: no event, no timer
    EXPECT_EQ(entered, 0);
    EXPECT_EQ(w.pref("Main Amount"), 0);

    w.stopIn("PickUp_1");
    w.stopIn("DropOff_1");
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(w.pref("Main Amount"), 13);
    EXPECT_EQ(w.pref("PlayerLevel"), 1);  // 10 + 10 points: level 1
    EXPECT_TRUE(w.dropOff(1).consumed);
    EXPECT_TRUE(w.object("DropOff_1/Passenger").activeSelf());  // walks off
    // Delivering twice needs a second pick-up: the point stays unarmed.
    w.stopIn("DropOff_1");
    EXPECT_EQ(w.pref("Main Amount"), 13);
    w.seconds(5);
    EXPECT_FALSE(w.object("DropOff_1/Passenger").activeSelf());
}

TEST(OpenWorldDropOff, TwoPickUpsArmTheirOwnDropOffsAndTwoQuickDeliveriesLeaveTwoResets) {
    OpenWorld w;
    // A second pick-up, paired with DropOff_2, behind the start.
    Object& second = w.engine.createObject("PickUp_2");
    second.transform().setPosition({0, 1, -12});
    second.addComponent<BoxCollider>(Vec3{12, 2, 12}).isTrigger = true;
    auto& pickUp2 = second.addComponent<OpenWorldPassenger>();
    pickUp2.CoinsPayout = 2;
    pickUp2.OWDO = &w.dropOff(2);
    w.frames(1);
    w.stopIn("PickUp_1");
    w.stopIn("PickUp_2");
    EXPECT_FALSE(w.dropOff(1).consumed);
    EXPECT_FALSE(w.dropOff(2).consumed);
    w.stopIn("DropOff_2");
    w.stopIn("DropOff_1");
    EXPECT_EQ(w.pref("Main Amount"), 3 + 2 + 10 + 10);
    // Both count: the slot stays unfinished until the board is evaluated.
    EXPECT_EQ(w.pref("OWMPassengersCol"), 2);
    EXPECT_EQ(w.pref("OWMPassengersDrop"), 0);  // not in set 0

    // Two pick-ups at PickUp_1 before one delivery: still one delivery. Then two deliveries
    // one second apart leave two resets pending, each 5 s after its own delivery.
    auto& anim = *w.object("DropOff_1/Passenger/PassengerLocal").getComponent<Animator>();
    w.seconds(5);  // the earlier delivery's reset has run
    int resets = anim.firedCount("Reset");
    w.dropOff(1).ReactivatePassenger();
    w.dropOff(1).PassengerDropped();
    w.seconds(1);
    w.dropOff(1).PassengerDropped();
    w.seconds(3.9);
    EXPECT_EQ(anim.firedCount("Reset"), resets);
    w.seconds(0.2);
    EXPECT_EQ(anim.firedCount("Reset"), resets + 1);
    EXPECT_TRUE(w.dropOff(1).isInvoking("ResetAnimation"));
    w.seconds(1);
    EXPECT_EQ(anim.firedCount("Reset"), resets + 2);
    EXPECT_FALSE(w.dropOff(1).isInvoking("ResetAnimation"));
}
