// The daily reward, dialogs, pause and mode choice of "Game_Scene" as built: what each control
// calls, the links to the lane content, the pick-ups and the run end, and the garage's paints;
// the scenario scripts through the real `taxi` binary, and the back key on two platforms.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "highway/BasicDailyReward.h"
#include "highway/GameEndSystem.h"
#include "highway/NarritiveSystem.h"
#include "highway/PickUpSystem.h"
#include "highway/TestCharacterController.h"
#include "highway/Test_LaneElements.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Pointer.h"
#include "scenes/Catalogue.h"
#include "scenes/Scenes.h"
#include "support/RunTaxi.h"

namespace {

constexpr double kFrame = 1.0 / 30;

struct Highway {
    Engine engine;
    explicit Highway(bool welcomeSeen = true) {
        // Stored before the scene is built, so that the welcome dialog counts as seen. The dialogs
        // stop time, and a test that raises one itself must start with time running.
        if (welcomeSeen) engine.store().setInt("NI_Welcome", 1);
        registerScenes(engine, GameConfig{});
        EXPECT_TRUE(engine.loadScene("Game_Scene"));
        engine.frame(kFrame);
    }
    Object& object(const std::string& path) {
        Object* o = engine.find(path, true);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // An object without a button gives an empty list, so the caller's comparison fails and prints
    // the path instead of following a null pointer.
    std::vector<std::string> operations(const std::string& path) {
        Button* b = object(path).getComponent<Button>();
        return b ? b->operations() : std::vector<std::string>{};
    }
};

TEST(GameSceneDailyReward, EveryControlCallsTheOperationItIsNamedFor) {
    Highway h;
    struct Row {
        std::string path, operation;
    } rows[] = {
        {"RewardHomeScreenButton", "OpenUnlockScreen"},
        {"ButtonOpenLunchbox", "ButtonOpenLunchbox"},
        {"ButtonClaimRewards", "ButtonClaimRewards"},
        {"CloseInterface", "CloseInterface"},
        {"TogglePause", "TogglePause"},
        {"SelectOpenWorld", "SelectOpenWorld"},
        {"SelectInfiniteHighway", "SelectInfiniteHighway"},
    };
    // The whole list is compared, so a control with a second operation fails just as one with the
    // wrong operation does.
    for (const Row& r : rows)
        EXPECT_EQ(h.operations(r.path), std::vector<std::string>{r.operation}) << r.path;
    // Nine buttons, with paths ending in _0 to _8, share one operation. The check covers the
    // operation's name, not which day a button passes to it.
    for (int day = 0; day < 9; ++day) {
        const std::string path = "GrantDailyCoinsReward_" + std::to_string(day);
        EXPECT_EQ(h.operations(path), std::vector<std::string>{"GrantDailyCoinsReward"}) << path;
    }
    Object* holder = h.engine.findWithTag("RewardCheck");
    ASSERT_NE(holder, nullptr);
    EXPECT_NE(holder->getComponent<BasicDailyReward>(), nullptr) << "other parts find it by its tag";
}

// The lunchbox's paints are garage items that the garage cannot sell, under the same keys.
TEST(GameSceneDailyReward, LunchboxPaintsAreTheGaragesPremiumPaints) {
    Highway h;
    auto& reward = *h.engine.findObjectOfType<BasicDailyReward>(true);
    for (const std::string& key : reward.PaintRewardKeys) {
        const auto& paints = cataloguePaints();
        auto it =
            std::find_if(paints.begin(), paints.end(), [&](const CataloguePaint& p) { return p.key == key; });
        // Stops the test on an unknown key, since the next line reads through the iterator and
        // must not do so at the end of the list.
        ASSERT_NE(it, paints.end()) << key;
        EXPECT_TRUE(it->premium) << key;
    }
}

// The cooler box and its claim go through the daily reward: once a claim is recorded, no box
// is placed and one touched pays nothing until 24 hours later.
TEST(GameSceneDailyReward, LaneContentAndPickUpsAskTheDailyReward) {
    Highway h;
    auto& reward = *h.engine.findObjectOfType<BasicDailyReward>(true);
    auto& pickUps = *h.object("PLAYER_VEHICLE").getComponent<PickUpSystem>();
    // Road5 is the segment that has a cooler box, so its lane content is the one that needs the
    // daily reward.
    auto* lanes = h.object("Road5").getComponent<Test_LaneElements>();
    // The two pick-up links can be empty, so they are checked together with the lane component
    // before being called.
    ASSERT_TRUE(lanes && pickUps.lunchboxClaimDue && pickUps.ButtonClaimReward);
    EXPECT_EQ(lanes->BDR.get(), &reward) << "found on the object tagged \"RewardCheck\"";
    // The store holds no earlier claim at this point, so the first one is due at once.
    EXPECT_TRUE(pickUps.lunchboxClaimDue());
    pickUps.ButtonClaimReward();
    // Claiming does two things: it marks a reward as waiting to be opened, and it starts the 24
    // hours during which no further claim is due.
    EXPECT_EQ(h.engine.store().getInt("RewardPendingOpen"), 1);
    EXPECT_FALSE(reward.CanClaimReward());
    // The link must give the same answer as the component asked directly on the line before.
    EXPECT_FALSE(pickUps.lunchboxClaimDue());
    // Moves the clock by 86400 seconds without running a frame, so the answer has to be worked out
    // from the clock when asked. Exactly 24 hours is already enough.
    h.engine.clock().advance(24 * 3600);
    EXPECT_TRUE(reward.CanClaimReward());
}

// The run end's events and the pick-ups' events open the dialogs.
TEST(GameSceneDailyReward, GameplayEventsOpenTheDialogs) {
    struct Row {
        const char* what;
        std::function<void(Highway&)> raise;
        const char* key;  // the flag or counter it advances, or nullptr
    } rows[] = {
        {"crash",
         [](Highway& h) { h.object("PLAYER_VEHICLE").getComponent<GameEndSystem>()->CrashEvent.invoke(); },
         "NI_1stCrash"},
        {"new best",
         [](Highway& h) {
             h.object("PLAYER_VEHICLE").getComponent<GameEndSystem>()->NewHighScoreEvent.invoke();
         },
         "NI_NewHigh"},
        {"crash in a chase",
         [](Highway& h) { h.object("PLAYER_VEHICLE").getComponent<GameEndSystem>()->CopCrashEvent.invoke(); },
         nullptr},
        {"pick-up point",
         [](Highway& h) {
             h.object("PLAYER_VEHICLE").getComponent<PickUpSystem>()->EnterPassengerCollect.invoke();
         },
         "NI_PassengerTut"},
        {"red light",
         [](Highway& h) { h.object("PLAYER_VEHICLE").getComponent<PickUpSystem>()->EnterRobot.invoke(); },
         "NI_EnterRobot"},
        {"caught",
         [](Highway& h) { h.object("PLAYER_VEHICLE").getComponent<PickUpSystem>()->CaughtAtRobot.invoke(); },
         nullptr},
    };
    for (const Row& r : rows) {
        // A fresh scene for each row, because an event leaves the dialog open and time stopped,
        // and a counter has to read exactly 1 afterwards.
        Highway h;
        // Time must be running beforehand, or the 0 checked below would not show that the event
        // stopped it.
        ASSERT_EQ(h.engine.time().timeScale, 1) << r.what;
        // The event is raised directly, without a real crash or red light, so the row tests the
        // link from event to dialog. No frame follows, so the listeners must do their work inside
        // the call.
        r.raise(h);
        EXPECT_TRUE(h.object("NarritiveInterface").activeSelf()) << r.what;
        EXPECT_EQ(h.engine.time().timeScale, 0) << r.what;
        // Rows with a null key check just the dialog and the stopped time.
        if (r.key) {
            EXPECT_EQ(h.engine.store().getInt(r.key), 1) << r.what;
        }
    }
}

TEST(GameSceneDailyReward, ScenariosThroughTheDriver) {
    for (const char* script : {"daily_reward.taxi", "dialogs.taxi"}) {
        // Each script gets its own store file, so nothing that the first one saves can change the
        // second. The fixed seed keeps the runs repeatable.
        TempDir dir;
        TaxiRun run = runTaxi({"--store", dir.file("prefs.db"), "--seed", "1", "--script",
                               std::string(TAXI_SCENARIOS) + "/" + script});
        EXPECT_EQ(run.exitCode, 0) << script << "\n" << run.err;
        // Error output must be empty, so a run that prints a complaint but still exits with 0
        // fails too.
        EXPECT_EQ(run.err, "") << script;
        EXPECT_TRUE(run.records("error").empty()) << script;
    }
}

TEST(GameSceneDailyReward, BackKeyQuitsOnlyOnAndroid) {
    for (const char* platform : {"Android", "Linux"}) {
        TempDir dir;
        // The script "-" makes the driver read its commands from the text passed as the second
        // argument. The two frames after the key give the scene time to react before the state is
        // asked for.
        TaxiRun run = runTaxi({"--store", dir.file("prefs.db"), "--scene", "Game_Scene", "--platform",
                               platform, "--script", "-"},
                              "setpref NI_Welcome int 1\nframes 2\nkey Escape\nframes 2\nstate scene\n");
        const bool android = std::string(platform) == "Android";
        // The line breaks on both sides make this match a whole line, so "quit" inside a longer
        // line does not count.
        EXPECT_EQ(run.out.find("\nquit\n") != std::string::npos, android) << platform;
        // The state command comes last in the script: on Android the quit ends the run before it
        // and leaves 0 records, while on Linux it is reached and leaves 1.
        EXPECT_EQ(run.records("state").size(), android ? 0u : 1u)
            << platform << ": the driver stops after a quit";
    }
}

// Kept as designed: the stored mode only colours the plates; play starts the highway run
// whichever mode is chosen.
TEST(GameSceneDailyReward, TheModeOnlyColoursThePlates) {
    for (int openWorld : {1, 0}) {
        // Built by hand because the mode must be in the store before the scene is loaded, and the
        // Highway constructor loads it straight away.
        Engine engine;
        engine.store().setInt("NI_Welcome", 1);
        engine.store().setInt("GameModeSelectOpenW", openWorld);
        registerScenes(engine, GameConfig{});
        ASSERT_TRUE(engine.loadScene("Game_Scene"));
        engine.frame(kFrame);
        Object* play = engine.find("play_button");
        ASSERT_NE(play, nullptr);
        ASSERT_TRUE(engine.input().pointer().press(*play));
        // 40 frames at 1/30 s make about 1.33 s, which is longer than the 1 s that the intro car
        // takes to leave before the run starts.
        for (int i = 0; i < 40; ++i) engine.frame(kFrame);
        // The scene's name is checked because choosing the open world must not lead play into
        // another scene.
        EXPECT_EQ(engine.scene().name(), "Game_Scene") << openWorld;
        auto* driver = engine.find("PLAYER_VEHICLE")->getComponent<TestCharacterController>();
        EXPECT_FALSE(driver->game_over) << openWorld << ": the run started";
    }
}

}  // namespace
