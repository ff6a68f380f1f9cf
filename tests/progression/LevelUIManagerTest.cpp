// The level panel: its texts and bar from the store and the experience service, and the
// mission boards evaluated before it shows.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Text.h"
#include "progression/LevelUIManager.h"
#include "progression/MissionBoards.h"
#include "progression/MissionsSystem.h"
#include "shell/PlayerLevelSystem.h"
#include "shell/XPNotice.h"

namespace {

using Prefs = std::map<std::string, int>;

constexpr int PassengerGoal = 5, CoinGoal = 100, RobotGoal = 3;
constexpr float BarAtStart = 0.7f;  // what the scene gives the bar, to see whether it was touched

// A play scene reduced to the panel: the experience service first, a canvas, the highway board
// when asked for, and the panel closed.
struct PanelFixture {
    Engine engine;
    LevelUIManager* panel = nullptr;
    Object* display = nullptr;
    Object* bar = nullptr;
    Text *icon = nullptr, *level = nullptr, *xp = nullptr;

    explicit PanelFixture(const Prefs& prefs, bool withBoard = false, bool withXPText = true) {
        for (auto& [k, v] : prefs) engine.store().setInt(k, v);
        engine.building([&] { build(withBoard, withXPText); });
        engine.frame(1.0 / 30);  // the board's first frame: it loads and evaluates its set
    }
    void build(bool withBoard, bool withXPText) {
        engine.createObject("PlayerLevelSystem").addComponent<PlayerLevelSystem>().UIXPNotification =
            [](Object& r) { r.addComponent<XPNotice>().Text = &r.addComponent<Text>(); };
        Object& canvas = engine.createObject("MainCNV");
        canvas.setTag("MainCNV");
        canvas.addComponent<Canvas>();
        if (withBoard) {
            auto& b = engine.createObject("MissionsSystem").addComponent<MissionsSystem>();
            b.PassengersCollected.assign(10, PassengerGoal);
            b.CoinsCollected.assign(10, CoinGoal);
            b.RobotsDrivenPast.assign(10, RobotGoal);
            b.CopsEscaped.assign(10, 1);
            b.DistanceDriven.assign(10, 1000);
        }
        Object& root = engine.createObject("Level", &canvas);
        panel = &root.addComponent<LevelUIManager>();
        icon = &engine.createObject("IconLevel", &root).addComponent<Text>();
        display = &engine.createObject("LevelUIDisplay", &root);
        level = &engine.createObject("DisplayLevel", display).addComponent<Text>();
        bar = &engine.createObject("ProgressBar", display);
        bar->transform().setLocalScale({BarAtStart, 1, 1});
        panel->LevelUIDisplay = display;
        panel->IconLevel = icon;
        panel->DisplayLevel = level;
        panel->ProgressBar = bar;
        if (withXPText) {
            xp = &engine.createObject("XPProgression", display).addComponent<Text>();
            panel->XPProgression = xp;
        }
        display->setActive(false);
    }
    PlayerLevelSystem& service() { return *PlayerLevelSystem::PLSinstance; }
    MissionsSystem& board() { return *MissionsSystem::MSinstance; }
    float barX() const { return bar->transform().localScale().x; }
    bool open() const { return display->activeInHierarchy(); }
};

TEST(LevelPanel, BarIsTheShareStillMissingWithWideLimits) {
    struct Case {
        int xp, toNext;
        float bar;
    } cases[] = {
        {0, 100, 1},   {50, 100, 0.5f},
        {100, 100, 0}, {210, 200, 1 - 210.0f / 200.0f},  // a little excess passes as a sliver below 0
        {220, 200, 0},                                   // 1 - 1.1f lies below the double -0.1
        {230, 200, 0}, {-5, 100, 1.05f},
        {-20, 200, 1},                       // 1 + 0.1f lies above the double 1.1
        {-20, 100, 1}, {40, 0, BarAtStart},  // no threshold yet: the bar keeps what it shows
    };
    for (const Case& c : cases) {
        PanelFixture f({{"CurrentXP", c.xp}, {"XPtoNextLevel", c.toNext}});
        EXPECT_FLOAT_EQ(f.barX(), c.bar) << c.xp << " of " << c.toNext;
        EXPECT_EQ(f.bar->transform().localScale().y, 1);
        EXPECT_EQ(f.xp->text, std::to_string(c.xp) + "/" + std::to_string(c.toNext));
    }
}

TEST(LevelPanel, TextsAfterGrants) {
    {
        PanelFixture f({{"PlayerLevel", 3}, {"CurrentXP", 10}, {"XPtoNextLevel", 100}});
        EXPECT_EQ(f.icon->text, "3");
        EXPECT_EQ(f.xp->text, "10/100");
        EXPECT_EQ(f.level->text, "");  // the panel's own level waits for it to open

        f.service().AddXP(40);
        f.panel->UpdateProgressBar();
        EXPECT_EQ(f.xp->text, "50/100");
        EXPECT_FLOAT_EQ(f.barX(), 0.5f);

        // A level-up: level 4 with the excess kept, towards 50 x (5*5 - 5*5 + 8).
        f.service().AddXP(60);
        f.panel->toggleLevelUIDisplay();
        EXPECT_TRUE(f.open());
        EXPECT_EQ(f.icon->text, "4");
        EXPECT_EQ(f.level->text, "4");
        EXPECT_EQ(f.xp->text, "10/400");
        EXPECT_FLOAT_EQ(f.barX(), 1 - 10.0f / 400.0f);

        // The icon reads the store and the panel the service, each anew.
        f.engine.store().setInt("PlayerLevel", 9);
        f.panel->updateLevelProgressDisplay();
        EXPECT_EQ(f.icon->text, "9");
        EXPECT_EQ(f.level->text, "4");
    }

    // Without an experience text the rest still shows. (One scene at a time: the services are
    // process-wide.)
    PanelFixture bare({{"PlayerLevel", 2}, {"CurrentXP", 25}, {"XPtoNextLevel", 100}}, false, false);
    bare.panel->toggleLevelUIDisplay();
    EXPECT_EQ(bare.level->text, "2");
    EXPECT_FLOAT_EQ(bare.barX(), 0.75f);
}

TEST(LevelPanel, OpeningEvaluatesTheBoardsBeforeItShows) {
    PanelFixture f({{"XPtoNextLevel", 1000}}, true);
    for (int i = 0; i < PassengerGoal; ++i) f.board().AddPassenger();
    EXPECT_EQ(f.service().PlayerCurrentXP, 0);  // counted, but complete only when evaluated

    f.panel->toggleLevelUIDisplay();
    EXPECT_TRUE(f.open());
    EXPECT_TRUE(f.board().MissionComplete[0]);
    EXPECT_EQ(f.xp->text, "100/1000");
    EXPECT_FLOAT_EQ(f.barX(), 0.9f);

    // Closing does not evaluate; the next opening does.
    for (int i = 0; i < RobotGoal; ++i) f.board().AddRobotPassed();
    f.panel->toggleLevelUIDisplay();
    EXPECT_FALSE(f.open());
    EXPECT_EQ(f.service().PlayerCurrentXP, 100);
    f.panel->toggleLevelUIDisplay();
    EXPECT_EQ(f.xp->text, "200/1000");

    // The end of a run evaluates too, and leaves the panel as it is.
    f.panel->toggleLevelUIDisplay();
    f.board().AddCoins(CoinGoal);
    f.panel->updateLevelProgressDisplay();
    EXPECT_FALSE(f.open());
    EXPECT_EQ(f.xp->text, "300/1000");
    EXPECT_EQ(f.level->text, "0");
}

TEST(LevelPanel, OnlyBoardsStillPresentAreEvaluated) {
    {
        PanelFixture f({{"XPtoNextLevel", 1000}}, true);
        // A second board in the scene is a copy that removes itself; registering twice keeps one.
        f.engine.building([&] { f.engine.createObject("Copy").addComponent<MissionsSystem>(); });
        MissionBoards::add(f.board());
        f.engine.frame(1.0 / 30);
        ASSERT_EQ(MissionBoards::live(), std::vector<MissionBoard*>{&f.board()});

        f.engine.destroy(f.board().object());
        f.engine.frame(1.0 / 30);
        EXPECT_TRUE(MissionBoards::live().empty());
        f.panel->toggleLevelUIDisplay();
        EXPECT_TRUE(f.open());
        EXPECT_EQ(f.xp->text, "0/1000");
    }

    // A scene without any board opens the panel all the same.
    PanelFixture none({{"PlayerLevel", 1}});
    none.panel->toggleLevelUIDisplay();
    EXPECT_TRUE(none.open());
    EXPECT_EQ(none.level->text, "1");
}

}  // namespace
