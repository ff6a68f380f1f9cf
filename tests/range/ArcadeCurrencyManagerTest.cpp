// The range's manager: the countdown label and the end, the best score, the reward's coins and
// point, the exits, and a second manager.
#include <gtest/gtest.h>

#include <climits>

#include "range/ArcadeCurrencyManager.h"
#include "support/RangeFixture.h"

namespace {

// The label fits the whole seconds left plus one: after frame 31 about 28.97 s remain, which shows
// 29, and after frame 871 about 0.97 s remain, which shows 1. Frame 901 is the first to go below
// zero, and it ends the game and brings up the end screen and the replay object together.
TEST(RangeCountdown, LabelThroughTheThirtySecondsAt30Fps) {
    struct Row {
        int frame;
        const char* shown;
        bool ended;
    } rows[] = {
        {1, "TIME: 30", false},  {2, "TIME: 30", false},  {31, "TIME: 29", false}, {450, "TIME: 16", false},
        {871, "TIME: 1", false}, {900, "TIME: 1", false}, {901, "TIME: 0", true},  {1200, "TIME: 0", true},
    };
    RangeFixture f;
    int frame = 0;
    for (auto r : rows) {
        // The rows hold absolute frame numbers, so only the difference is run. They must stay in
        // ascending order.
        f.frames(r.frame - frame);
        frame = r.frame;
        EXPECT_EQ(f.countdownText->text, r.shown) << "frame " << r.frame;
        EXPECT_EQ(f.manager->ended(), r.ended) << "frame " << r.frame;
        EXPECT_EQ(f.endScreen->activeSelf(), r.ended) << "frame " << r.frame;
        EXPECT_EQ(f.replay->activeSelf(), r.ended) << "frame " << r.frame;
    }
}

// The end needs a time below zero, not equal to it. 60 x 0.5 uses up the 30 seconds without
// rounding, because halves are exact in binary, and so reaches the boundary that thirtieths of a
// second can't be relied on to hit.
TEST(RangeCountdown, ExactlyZeroLeftStillShowsOneSecond) {
    // Half-second frames land on 0 exactly at the 60th.
    RangeFixture f;
    f.frames(60, 0.5);
    EXPECT_EQ(f.manager->countdown(), 0.0f);
    EXPECT_EQ(f.countdownText->text, "TIME: 1");
    EXPECT_FALSE(f.endScreen->activeSelf());
    f.frames(1, 0.5);
    EXPECT_EQ(f.countdownText->text, "TIME: 0");
    EXPECT_TRUE(f.endScreen->activeSelf());
}

TEST(RangeCountdown, StandsStillAtTimeScaleZero) {
    RangeFixture f;
    f.frames(10);
    const float left = f.manager->countdown();
    f.engine.setTimeScale(0);
    // At normal speed 2000 frames would be over 66 seconds, more than twice the countdown.
    f.frames(2000);
    EXPECT_EQ(f.manager->countdown(), left);
    EXPECT_FALSE(f.manager->ended());
}

// The best score is compared and written only in the frame that ends the game. A missing key
// counts as 0, so no hits against no key is a tie and creates nothing.
TEST(RangeBestScore, StoredOnlyWhenBeatenAtTheEnd) {
    struct Case {
        int storedBest;  // -1: no key
        int hits;
        int expectedBest;
        bool keyWritten;
    } cases[] = {
        {3, 3, 3, false},   // equal does not store
        {3, 4, 4, true},    // higher does
        {-1, 0, 0, false},  // a game without a hit stores nothing
        {-1, 2, 2, true},
    };
    for (auto c : cases) {
        RangeFixture f;
        if (c.storedBest >= 0) f.store().setInt("ShootingHighScore", c.storedBest);
        f.frames(1);
        // The argument is the coin amount. The score goes up by one for each call, so four calls
        // make 4 points, not 80.
        for (int i = 0; i < c.hits; ++i) f.manager->IncrementCoins(20);
        // Together with the frame above this makes 900, the last frame before the end. The single
        // frame further down is the 901st.
        f.frames(899);
        EXPECT_FALSE(f.manager->ended());
        EXPECT_EQ(f.store().hasKey("ShootingHighScore"), c.storedBest >= 0) << "nothing before the end";
        f.frames(1);
        const std::string what = "best " + std::to_string(c.storedBest) + " hits " + std::to_string(c.hits);
        EXPECT_EQ(f.manager->highScore(), c.expectedBest) << what;
        EXPECT_EQ(f.store().hasKey("ShootingHighScore"), c.storedBest >= 0 || c.keyWritten) << what;
        EXPECT_EQ(f.store().getInt("ShootingHighScore"), c.expectedBest) << what;
        EXPECT_EQ(f.recentScore->text, std::to_string(c.hits)) << what;
        EXPECT_EQ(f.highScore->text, std::to_string(c.expectedBest)) << what;
    }
}

// Coins are stored at each hit, 2 x 20 = 40, but the score waits for the countdown to end, which
// leaving after 100 frames prevents.
TEST(RangeBestScore, LeavingEarlyKeepsTheCoinsAndStoresNoScore) {
    RangeFixture f;
    f.engine.addScene("Shop_Scene", [](Engine& e) { e.createObject("Garage"); });
    f.frames(100);
    f.manager->IncrementCoins(20);
    f.manager->IncrementCoins(20);
    f.manager->LoadShop();
    f.frames(1);
    EXPECT_EQ(f.engine.scene().name(), "Shop_Scene");
    EXPECT_EQ(f.store().getInt("Main Amount"), 40);
    EXPECT_FALSE(f.store().hasKey("ShootingHighScore"));
}

// After the end the reward still pays and updates the running score at once, while the end screen
// and the best score are refreshed by the next frame. Two hits then beat the stored 1.
TEST(RangeBestScore, ARewardAfterTheEndReachesTheEndScreenNextFrame) {
    RangeFixture f;
    f.store().setInt("ShootingHighScore", 1);
    f.frames(901);
    f.manager->IncrementCoins(20);  // a shell still in flight lands
    EXPECT_EQ(f.scoreText->text, "1");
    EXPECT_EQ(f.recentScore->text, "0");
    f.manager->IncrementCoins(20);
    f.frames(1);
    EXPECT_EQ(f.recentScore->text, "2");
    EXPECT_EQ(f.highScore->text, "2");
    EXPECT_EQ(f.store().getInt("ShootingHighScore"), 2);
    EXPECT_EQ(f.store().getInt("Main Amount"), 40);
}

// The balance stops at INT_MAX: INT_MAX - 5 plus 20 would overflow an int. A full balance still
// earns the point.
TEST(RangeReward, PaysTwentyAndAPointAndRefreshesTheLabels) {
    struct Case {
        int stored;
        int expected;
    } cases[] = {{0, 20}, {95, 115}, {INT_MAX - 5, INT_MAX}, {INT_MAX, INT_MAX}};
    for (auto c : cases) {
        RangeFixture f;
        // Set before the first frame, because that frame copies the balance to the label.
        f.store().setInt("Main Amount", c.stored);
        f.frames(1);
        EXPECT_EQ(f.coinsText->text, std::to_string(c.stored)) << "the first frame shows the balance";
        f.manager->IncrementCoins(20);
        EXPECT_EQ(f.store().getInt("Main Amount"), c.expected) << c.stored;
        EXPECT_EQ(f.coinsText->text, std::to_string(c.expected));
        EXPECT_EQ(f.coinsShadow->text, std::to_string(c.expected));
        EXPECT_EQ(f.scoreText->text, "1");
    }
}

// The sound manager is optional. Without one the reward must still be paid and nothing may be
// logged as an error.
TEST(RangeReward, TheCoinSoundPlaysOnlyWithASoundManager) {
    for (bool withSound : {true, false}) {
        RangeFixture f(withSound);
        f.frames(1);
        f.manager->IncrementCoins(20);
        EXPECT_EQ(f.engine.recordLog().has("sound", "SoundManager"), withSound);
        EXPECT_EQ(f.store().getInt("Main Amount"), 20) << "paid either way";
        EXPECT_EQ(f.engine.recordLog().count("error"), 0u);
    }
}

TEST(RangeExits, EachSetsTimeScaleOneThenLoads) {
    struct Case {
        const char* exit;
        const char* loads;
    } cases[] = {{"LoadShop", "Shop_Scene"}, {"LoadMain", "Launch"}, {"ReloadThis", "ShootingRange"}};
    for (auto c : cases) {
        RangeFixture f;
        // All three scenes exist in each case, so the name of the loaded scene shows which one the
        // exit chose.
        for (const char* name : {"Launch", "Shop_Scene", "ShootingRange"})
            f.engine.addScene(name, [](Engine& e) { e.createObject("Loaded"); });
        f.frames(1);
        // Starts from a stopped clock, since a scale that was already 1 would not show that the
        // exit sets it.
        f.engine.setTimeScale(0);
        ASSERT_TRUE(f.manager->call(c.exit));
        f.frames(1);
        EXPECT_EQ(f.engine.scene().name(), c.loads) << c.exit;
        EXPECT_EQ(f.engine.time().timeScale, 1.0f) << c.exit;
    }
}

// The first manager keeps the static instance, and the later one destroys the object it sits on
// within its first frame.
TEST(RangeManager, ASecondManagerRemovesItsOwnObject) {
    RangeFixture f;
    Object* copy = nullptr;
    f.engine.building([&] {
        copy = &f.engine.createObject("SecondManager");
        // Shares the first manager's label, so a copy that went on running would write to the same
        // text.
        copy->addComponent<ArcadeCurrencyManager>().Countdown_Text = f.countdownText;
    });
    // The handle turns empty once the object is destroyed, which the raw pointer can't show.
    Handle<Object> second(copy);
    f.frames(1);
    EXPECT_EQ(ArcadeCurrencyManager::ACMInstance.get(), f.manager);
    EXPECT_FALSE(second);
    f.frames(30);
    // 1 + 30 frames bring the countdown to frame 31, where a single manager shows 29.
    EXPECT_EQ(f.countdownText->text, "TIME: 29") << "one countdown, not two";
}

}  // namespace
