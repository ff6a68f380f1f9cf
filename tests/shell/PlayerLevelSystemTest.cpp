// Experience grants, the level curve, the notices, the development keys and the single service.
#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "shell/PlayerLevelSystem.h"
#include "shell/XPNotice.h"

namespace {

// The text is added first so that the notice can be given its address. Both sit on the same root,
// so the pointer is good for as long as the notice exists.
void noticeTemplate(Object& root) {
    auto& text = root.addComponent<Text>();
    root.addComponent<XPNotice>().Text = &text;
}

// One shape for both the saved values and the running ones, so a test can compare either with the
// same expected triple.
struct Stored {
    int level, xp, toNext;
};

// The smallest scene that grants experience: the service and a "MainCNV" canvas.
struct LevelFixture {
    Engine engine;
    Handle<PlayerLevelSystem> service;

    // The stored values go in before the service is built, because the service already touches the
    // store at creation. A null pointer leaves the store empty, which is a first run. No frame is
    // run here, so each test decides when the first one happens.
    explicit LevelFixture(const Stored* stored = nullptr, bool withCanvas = true) {
        if (stored) {
            engine.store().setInt("PlayerLevel", stored->level);
            engine.store().setInt("CurrentXP", stored->xp);
            engine.store().setInt("XPtoNextLevel", stored->toNext);
        }
        engine.building([&] { build(engine, withCanvas); });
        // The instance is static, so it is read after the build, when this engine's service has
        // registered itself.
        service = PlayerLevelSystem::PLSinstance;
    }
    static void build(Engine& e, bool withCanvas = true) {
        e.createObject("PlayerLevelSystem").addComponent<PlayerLevelSystem>().UIXPNotification =
            noticeTemplate;
        if (withCanvas) {
            Object& canvas = e.createObject("MainCNV");
            canvas.setTag("MainCNV");
            canvas.addComponent<Canvas>();
        }
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 30);
    }
    // What the service holds in memory. It can differ from stored(), as it does after the P key.
    Stored live() const { return {service->PlayerLevel, service->PlayerCurrentXP, service->XPtoNextLevel}; }
    Stored stored() {
        Store& s = engine.store();
        return {s.getInt("PlayerLevel"), s.getInt("CurrentXP"), s.getInt("XPtoNextLevel")};
    }
    std::vector<XPNotice*> notices() { return engine.findObjectsOfType<XPNotice>(); }
    // Reduces the score records to "board=value" strings in the order they were reported, so one
    // comparison checks the values, their order and that there are no extra reports.
    std::vector<std::string> scores() {
        std::vector<std::string> out;
        for (auto& r : engine.recordLog().records)
            if (r.kind == "score") out.push_back(r.fields.at(0) + "=" + r.fields.at(1));
        return out;
    }
};

bool operator==(const Stored& a, const Stored& b) {
    return a.level == b.level && a.xp == b.xp && a.toNext == b.toNext;
}
// Lets a failed EXPECT_EQ print the three values by name.
std::ostream& operator<<(std::ostream& o, const Stored& s) {
    return o << "{level " << s.level << ", xp " << s.xp << ", to next " << s.toNext << "}";
}

// Covers an empty store: the threshold 20 is written with level 0 and 0 points. The grant gives 20
// >= 20, so the level becomes 1, 20 - 20 leaves 0 points and the next threshold is 100.
TEST(PlayerLevelSystem, FirstRunStoresThreshold20AndAGrantOf20ReachesLevel1) {
    LevelFixture f;
    EXPECT_TRUE(f.engine.store().hasKey("XPtoNextLevel"));  // written at creation, before any frame
    EXPECT_EQ(f.stored(), (Stored{0, 0, 20}));
    f.frames();
    EXPECT_EQ(f.scores(), std::vector<std::string>{"leaderboard_player_level=0"});
    f.service->AddXP(20);
    EXPECT_EQ(f.live(), (Stored{1, 0, 100}));
    EXPECT_EQ(f.stored(), f.live());
    EXPECT_EQ(f.scores(),
              (std::vector<std::string>{"leaderboard_player_level=0", "leaderboard_player_level=1"}));
}

// Each row: stored start, then grants in order, and the state after each grant.
TEST(PlayerLevelSystem, GrantsRaiseOneLevelAtMostAndKeepTheExcess) {
    struct Step {
        int grant;
        Stored after;
    };
    // Each row follows one rule: add the grant, and if the sum reaches the threshold, subtract
    // that threshold once and go up one level. From {1, 0, 100} a grant of 250 leaves 150 at level
    // 2, although 150 is past the new threshold of 100. The next grant of 1 makes 151, which gives
    // level 3 with 51 points.
    struct Case {
        const char* what;
        Stored start;
        std::vector<Step> steps;
    } cases[] = {
        {"one threshold from level 0", {0, 0, 20}, {{100, {1, 80, 100}}, {10, {1, 90, 100}}}},
        {"two levels share the threshold 100", {1, 90, 100}, {{100, {2, 90, 100}}, {10, {3, 0, 200}}}},
        {"several thresholds in one grant: one level only",
         {1, 0, 100},
         {{250, {2, 150, 100}}, {1, {3, 51, 200}}}},
        {"exactly the missing points", {3, 150, 200}, {{50, {4, 0, 400}}}},
        {"a stored threshold of 0 (after P)", {0, 0, 0}, {{10, {1, 10, 100}}}},
    };
    for (auto& c : cases) {
        // Each row gets a fresh engine and store, while the steps inside a row build on each
        // other.
        LevelFixture f(&c.start);
        f.frames();
        for (auto& step : c.steps) {
            f.service->AddXP(step.grant);
            EXPECT_EQ(f.live(), step.after) << c.what << ", grant " << step.grant;
            // The store is checked with no frame in between, so the grant itself has to save.
            EXPECT_EQ(f.stored(), step.after) << c.what << ", grant " << step.grant;
        }
    }
}

// The table is indexed by the level just reached; entry 0 is a filler the loop skips. From level 2
// on the steps grow by 100: 100, 200, 400, 700, so level 5 needs 400 + 300 = 700.
TEST(PlayerLevelSystem, LevelCurveAfterEachLevelUp) {
    const int thresholds[] = {0, 100, 100, 200, 400, 700, 1100, 1600, 2200, 2900, 3700};
    for (int level = 1; level <= 10; ++level) {
        // A threshold of 1 with 0 points makes a grant of 1 an exact level-up from any level, so
        // the new threshold is all that varies.
        Stored start{level - 1, 0, 1};
        LevelFixture f(&start);
        f.service->AddXP(1);
        EXPECT_EQ(f.live(), (Stored{level, 0, thresholds[level]})) << "level " << level;
    }
}

// The points run 5, then 12, both below 100, so two plain notices are made in the same frame. The
// third grant crosses the threshold and must show the level-up text in place of "+ 100 XP".
TEST(PlayerLevelSystem, OnlyTheLastNoticeRemainsAndALevelUpShowsOnlyLevelUp) {
    Stored start{1, 0, 100};
    LevelFixture f(&start);
    f.frames();
    f.service->AddXP(5);
    f.service->AddXP(7);
    f.frames();  // the first notice goes at the end of the frame
    auto notices = f.notices();
    // An assertion rather than an expectation, since the next line indexes the first element.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->Text->text, "+ 7 XP");

    f.service->AddXP(100);  // 112 >= 100: level-up
    f.frames();
    notices = f.notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->Text->text, "LEVEL UP!");
}

TEST(PlayerLevelSystem, NoticeRisesUnderTheCanvasAndLeavesOnScaledTime) {
    // At 30 fps t grows by 1/15 a frame; frames are counted from the notice's first one.
    struct Case {
        int grant;  // 5: a points notice (lifetime 1); 20 on a first run: "LEVEL UP!" (lifetime 2)
        // Counts of unpaused frames. A lifetime of 1 takes 15 steps of 1/15 and a lifetime of 2
        // takes 30, so the checks sit one frame to either side and rounding in the sum can't upset
        // them.
        int presentAt, goneAt;
    } cases[] = {{5, 14, 16}, {20, 29, 31}};
    for (auto c : cases) {
        LevelFixture f;
        f.frames();
        f.service->AddXP(c.grant);
        f.frames();
        auto notices = f.notices();
        ASSERT_EQ(notices.size(), 1u);
        // A handle turns false once the notice is destroyed, so it can be tested at the end, where
        // a raw pointer would dangle.
        Handle<XPNotice> n(notices[0]);
        EXPECT_EQ(n->object().parent(), f.engine.findWithTag("MainCNV"));
        EXPECT_FLOAT_EQ(n->transform().localPosition().y, -50.0f);

        f.engine.setTimeScale(0);
        f.frames(60);
        ASSERT_TRUE(n) << "stands still at time scale 0";
        // The position is set from t before t grows: the first frame showed t = 0 and left t at
        // 1/15, and the paused frames keep showing that value.
        EXPECT_NEAR(n->transform().localPosition().y, -50.0f + 50.0f / 15, 1e-3);
        f.engine.setTimeScale(1);
        f.frames(7);
        EXPECT_NEAR(n->transform().localPosition().y, -50.0f + 50.0f * 7 / 15, 1e-3);
        // Eight unpaused frames have passed by now, one before the pause and seven after it; the
        // 60 paused ones don't count.
        f.frames(c.presentAt - 8);
        ASSERT_TRUE(n) << "grant " << c.grant;
        if (c.grant == 20) {
            // At frame 29 t is well past 1, so the height must have stopped at 0 instead of rising
            // on.
            EXPECT_NEAR(n->transform().localPosition().y, 0.0f, 1e-6) << "rests in place";
        }
        f.frames(c.goneAt - c.presentAt);
        EXPECT_FALSE(n) << "grant " << c.grant;
    }
}

TEST(PlayerLevelSystem, WithoutCanvasTheGrantCountsAndTheNoticeIsSkippedWithALogLine) {
    // An empty store gives the threshold 20, so a grant of 5 stays below it and the test sees a
    // plain points notice being skipped.
    LevelFixture f(nullptr, false);
    f.frames();
    f.service->AddXP(5);
    f.frames();
    EXPECT_EQ(f.stored(), (Stored{0, 5, 20}));
    EXPECT_TRUE(f.notices().empty());
    EXPECT_EQ(f.engine.recordLog().logLines(),
              std::vector<std::string>{"the \"MainCNV\" canvas for the experience notice is missing"});
}

// L adds 10 points, 30 to 40. P zeroes the three stored values but not the running ones, so the
// next grant saves 40 + 10 = 50 over the zero.
TEST(PlayerLevelSystem, DevelopmentKeys) {
    Stored start{2, 30, 100};
    LevelFixture f(&start);
    f.frames();
    f.engine.input().tapKey(Key::L);
    f.frames(2);  // down in one frame, up in the next: one grant
    EXPECT_EQ(f.live(), (Stored{2, 40, 100}));

    f.engine.input().tapKey(Key::P);
    f.frames(2);
    EXPECT_EQ(f.stored(), (Stored{0, 0, 0}));
    EXPECT_EQ(f.live(), (Stored{2, 40, 100})) << "the running values keep theirs";
    f.service->AddXP(10);
    EXPECT_EQ(f.engine.store().getInt("CurrentXP"), 50);
}

// Both scenes build their own service, as a real scene load would. The 15 points stay below the
// first threshold of 20, so the single score record is the one from the first frame.
TEST(PlayerLevelSystem, ALaterSceneCopyGoesAndTheLiveServiceStays) {
    Engine engine;
    engine.addScene("First", [](Engine& e) { LevelFixture::build(e); });
    engine.addScene("Second", [](Engine& e) { LevelFixture::build(e); });
    engine.loadScene("First");
    engine.frame(1.0 / 30);
    // Kept as a plain address to prove that the same object, not an equal replacement, is
    // registered after the second load.
    auto* first = PlayerLevelSystem::PLSinstance.get();
    ASSERT_NE(first, nullptr);
    first->AddXP(15);

    engine.loadScene("Second");
    engine.frame(1.0 / 30);
    engine.frame(1.0 / 30);
    EXPECT_EQ(PlayerLevelSystem::PLSinstance.get(), first);
    EXPECT_EQ(first->PlayerCurrentXP, 15);
    EXPECT_EQ(engine.findObjectsOfType<PlayerLevelSystem>().size(), 1u);
    EXPECT_EQ(engine.recordLog().count("score"), 1u) << "the copy reports nothing";
    EXPECT_NE(engine.findWithTag("MainCNV"), nullptr) << "the second scene has its own canvas";
}

}  // namespace
