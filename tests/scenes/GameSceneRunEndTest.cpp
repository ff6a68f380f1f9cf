// The run end of "Game_Scene" as built: the home screen, end screen and settings panel with
// their controls and links; a whole seeded run and the sign-in text through the real `taxi`
// binary.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "highway/GameEndSystem.h"
#include "highway/PickUpSystem.h"
#include "highway/TestCharacterController.h"
#include "platform/Button.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Pointer.h"
#include "scenes/Scenes.h"
#include "support/HighwayFixture.h"
#include "support/RunTaxi.h"
#include "support/State.h"
#include "support/TutorialsSeen.h"

namespace {

struct Highway : HighwayFixture {
    Highway() : HighwayFixture(2) {}
    GameEndSystem& end() { return *object("PLAYER_VEHICLE").getComponent<GameEndSystem>(); }
    StateFields state() { return stateOf(engine); }
};

// A control's object name doubles as the name of its operation, so one string serves for both the
// lookup and the comparison. Renaming either side alone breaks the match.
TEST(GameSceneRunEnd, EveryControlCallsTheOperationItIsNamedAfter) {
    Highway h;
    const char* home[] = {"play_button",     "play_OpenWorld", "shop_button",
                          "settings_button", "rank_button",    "ConnectToGameServices"};
    const char* endScreen[] = {"restart_button", "revived", "OpenWorld_button", "shop_button"};
    // The ASSERT checks return from this lambda only, so one bad control doesn't stop the others
    // from being checked. They also keep the null button and the empty list from reaching front().
    auto check = [&](const std::string& path, const std::string& operation) {
        Button* b = h.object(path).getComponent<Button>();
        ASSERT_NE(b, nullptr) << path;
        ASSERT_FALSE(b->operations().empty()) << path;
        EXPECT_EQ(b->operations().front(), operation) << path;
        // Operations are looked up by string, so a button can carry a name that the run end
        // doesn't know. This check covers that second half of the link.
        EXPECT_TRUE(h.end().hasOperation(operation)) << path;
    };
    // The screen's name is part of the path because shop_button exists on both screens, and each
    // copy has to be wired.
    for (const char* name : home) check(std::string("HomeScreen/") + name, name);
    for (const char* name : endScreen) check(std::string("EndScreen/") + name, name);

    GameEndSystem& end = h.end();
    EXPECT_EQ(end.welcome_ui_dynamic.get(), &h.object("HomeScreen"));
    EXPECT_EQ(end.endgame_ui.get(), &h.object("EndScreen"));
    EXPECT_EQ(end.AdditionalAbilitybutton.get(), &h.object("AdditionalAbilities"));
    EXPECT_EQ(end.pause_Button.get(), &h.object("TogglePause"));
    EXPECT_TRUE(end.FloatingOrigin && end.RS && end.MainCam && end._LUIM && end.PUS && end.SmokeBurst &&
                end.StartCar && end.StartCarAnim && end.LogText && end.RewardHomeScreenButton);
    EXPECT_TRUE(end._overallRankingSystem && end.CSU && end.ABS && end.THS && end.currency_system &&
                end.controller)
        << "taken at the first frame";
    EXPECT_FALSE(h.object("EndScreen").activeSelf());
    EXPECT_FALSE(h.object("settigns_ui_static").activeSelf());
    // The intro car must never end a run.
    EXPECT_EQ(h.object("StartCar").getComponentInChildren<Collider>(true), nullptr);

    auto st = h.state();
    EXPECT_EQ(st["endgame"], "false");
    EXPECT_EQ(st["home"], "true");
}

TEST(GameSceneRunEnd, ThePickUpsAskTheRunEndAndTheirCatchEndsTheRun) {
    Highway h;
    auto* pickUps = h.object("PLAYER_VEHICLE").getComponent<PickUpSystem>();
    // Both members are callables filled in from elsewhere, so they are tested for being set before
    // the calls below.
    ASSERT_TRUE(pickUps->endgame && pickUps->Collision_CopCatch);
    EXPECT_FALSE(pickUps->endgame());
    h.press("play_button");
    h.frames(30);
    // The catch is called directly, without driving into anything. No frame runs before the two
    // checks that follow, so the run end has to set its state within the call itself.
    pickUps->Collision_CopCatch();
    EXPECT_TRUE(pickUps->endgame());
    EXPECT_TRUE(h.object("PLAYER_VEHICLE").getComponent<TestCharacterController>()->game_over);
}

// The revive control also closes the end screen and brings the pause control back; the settings
// panel opens and closes on its two controls.
TEST(GameSceneRunEnd, TheReviveAndSettingsControls) {
    Highway h;
    h.press("play_button");
    h.frames(30);
    h.end().Collision_CopCatch();
    // The fixture's frames are a thirtieth of a second, so this waits just over one second before
    // the end screen is looked for.
    h.frames(31);
    // This has to be fatal: if the end screen had never opened, the check that it is closed after
    // the revive would pass without proving anything.
    ASSERT_TRUE(h.object("EndScreen").activeSelf());
    h.press("revived");
    EXPECT_FALSE(h.object("EndScreen").activeSelf());
    EXPECT_TRUE(h.object("TogglePause").activeSelf());
    EXPECT_EQ(h.state()["endgame"], "false");

    // A second scene is built because the first has already left the home screen, where the
    // settings control sits.
    Highway home;
    home.press("settings_button");
    // The panel is made of two objects, and both have to open and close together. Their odd
    // spelling is the lookup key, so it must match the scene's.
    EXPECT_TRUE(home.object("settigns_ui_static").activeSelf());
    ASSERT_TRUE(home.object("settigns_ui_dynamic").activeSelf());
    home.press("CloseSettings");
    EXPECT_FALSE(home.object("settigns_ui_static").activeSelf());
    EXPECT_FALSE(home.object("settigns_ui_dynamic").activeSelf());
}

// For "pref\tMissionCoins\tint\t205" this gives "205". A line without a tab comes back whole,
// since npos + 1 wraps to 0.
std::string lastField(const std::string& line) { return line.substr(line.rfind('\t') + 1); }

// The value of the first `kind` record whose second field is `name`.
std::string valueOf(const TaxiRun& run, const std::string& kind, const std::string& name) {
    // rfind with position 0 tests only the start of the line. The tab after the name keeps "score"
    // from matching a longer name that begins the same way.
    for (const std::string& line : run.records(kind))
        if (line.rfind(kind + "\t" + name + "\t", 0) == 0) return lastField(line);
    // ASSERT can't be used in a function that returns a value, so the failure is recorded and an
    // empty string returned. A caller that passes it to std::stoi then gets an exception, which
    // also fails the test.
    ADD_FAILURE() << "no " << kind << " " << name;
    return "";
}

// Score and coins are read from the run's own output and every later figure is derived from them,
// so the test checks that the values agree with each other and not what the seeded drive happens
// to earn.
TEST(WholeRunScenario, PlayDriveCrashEndScreenSettledInOrderAndRestart) {
    TempDir dir;
    TaxiRun run = runTaxi({"--store", dir.file("prefs.db"), "--scene", "Game_Scene", "--seed", "1",
                           "--script", TAXI_SCENARIOS "/whole_run.taxi"});
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_EQ(run.err, "");

    const int score = std::stoi(valueOf(run, "state", "score"));
    const int coins = std::stoi(valueOf(run, "state", "run_coins"));
    // With zeros here, the comparisons below could pass on labels and values that were never
    // updated.
    EXPECT_GT(score, 0);
    EXPECT_GT(coins, 0);
    // The end screen's texts.
    EXPECT_EQ(valueOf(run, "text", "Canvas/EndScreen/Score_Text"), std::to_string(score));
    EXPECT_EQ(valueOf(run, "text", "Canvas/EndScreen/run_curreny_text"), std::to_string(coins));
    EXPECT_EQ(valueOf(run, "text", "Canvas/EndScreen/HighScore_text"), std::to_string(score))
        << "a first run is its own best";

    // The settled values, printed in the order of settling.
    std::vector<std::string> prefs;
    for (const std::string& line : run.records("pref")) prefs.push_back(line);
    // Comparing whole vectors checks order, values and the absence of further pref records at
    // once. OverAllScore uses integer division: a score of 120 with 13 coins gives 133 / 5 = 26.
    // The three absent counters add nothing to that sum.
    const std::vector<std::string> expected = {
        "pref\tMissionCoins\tint\t" + std::to_string(190 + coins),
        "pref\tMissionDistance\tint\t" + std::to_string(score),
        "pref\tLongestCoinRun\tint\t" + std::to_string(coins),
        "pref\tMostPassengers\tabsent",
        "pref\tMostEscapes\tabsent",
        "pref\tMostGreenLights\tabsent",
        "pref\tOverAllScore\tint\t" + std::to_string((score + coins) / 5),
    };
    EXPECT_EQ(prefs, expected);

    // The leaderboards: the balance and passengers at the start, the best distance once, at the
    // end of the run and before the end screen was printed.
    const auto scores = run.records("score");
    const std::string record = "score\tleaderboard_highway_distance_record\t" + std::to_string(score);
    // Whole lines are compared, so this fails if the record is missing and also if it is sent
    // twice.
    EXPECT_EQ(std::count(scores.begin(), scores.end(), record), 1);
    EXPECT_EQ(std::count(scores.begin(), scores.end(), "score\tleaderboard_highest_coin_balance\t0"), 1);
    // Offsets in the output stand for order in time. A missing record would give npos, the largest
    // value, and fail; the end screen's text is known to be present from the valueOf check above.
    EXPECT_LT(run.out.find(record), run.out.find("text\tCanvas/EndScreen/Score_Text"));
    const auto logs = run.records("log");
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "log\tGame Restarted"), 2) << "play, then the restart";
    // The newlines on both sides match whole lines only. Searching again from at + 1 lets the
    // newline that ends one match begin the next, so two vibrate lines in a row count as two.
    size_t vibrations = 0;
    for (size_t at = run.out.find("\nvibrate\n"); at != std::string::npos;
         at = run.out.find("\nvibrate\n", at + 1))
        ++vibrations;
    EXPECT_EQ(vibrations, 1u);
}

// The texts are compared exactly as the game shows them, spelling included, so a change to the
// wording has to be made in both places.
TEST(WholeRunScenario, TheSignInTextForEachOutcome) {
    struct Row {
        const char* signin;
        const char* text;
    } rows[] = {
        {"ok", "Google Play sign in Succefull"},
        {"Canceled", "Google Play sign Failed: Canceled"},
    };
    for (const Row& r : rows) {
        // Each row gets a new store, so nothing saved under one outcome can affect the next.
        TempDir dir;
        TaxiRun run = runTaxi({"--store", dir.file("prefs.db"), "--scene", "Game_Scene", "--seed", "1",
                               "--quiet", "--signin", r.signin, "--script", "-"},
                              "frames 2\nprint LogText\n");
        ASSERT_EQ(run.exitCode, 0) << r.signin << run.err;
        // Equality with the whole output also proves that the quiet run printed nothing besides
        // the one requested record.
        EXPECT_EQ(run.out, std::string("text\tLogText\t") + r.text + "\n") << r.signin;
    }
}

}  // namespace
