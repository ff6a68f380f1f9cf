// The distance score, the best that follows it with its record grant, the per-run bests, the
// overall score and the rank panel.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "highway/CurrencySystem.h"
#include "highway/OverallRankingSystem.h"
#include "highway/PickUpSystem.h"
#include "highway/Ravlin_HighScore.h"
#include "highway/TestCharacterController.h"
#include "highway/Test_HighScore.h"
#include "highway/Test_RankUISystem.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/Text.h"
#include "scenes/GameSceneRoad.h"
#include "scenes/SharedServices.h"
#include "shell/PlayerLevelSystem.h"

namespace {

// At the usual held speed of 10, each frame adds 1/30 x 10 / 10 = 1/30 to the score, so n frames
// give n/30. The frame counts below stop just short of or just past a whole score (89, 91, 149,
// 151), because float rounding could land an exact multiple of 30 on either side.
constexpr double kFrame = 1.0 / 30;
// Far above any grant here, so experience adds up without level-ups.
constexpr int kNoLevelUp = 1000000;

// The cases name these fields in designated initialisers, which C++ accepts only in declaration
// order, so reordering the fields breaks the tables.
struct ScoreSetup {
    float speed = 10;
    bool rising = false;  // the driver's own speed rise (1 per 4 s) instead of a held speed
    int storedBest = -1;  // -1: no "HighScore" (fresh store)
    bool loopingEffect = true;
    bool hiddenEffect = false;
};

// The car tagged "Player" with its driver and distance score, its label and record effect, and
// the experience service. No frame has run yet.
struct ScoreFixture {
    Engine engine;
    TestCharacterController* driver = nullptr;
    Test_HighScore* score = nullptr;
    Text* label = nullptr;
    ParticleEffect* effect = nullptr;

    explicit ScoreFixture(ScoreSetup s = {}) {
        // The store is filled before anything is built, so a component that reads its keys at
        // start-up already finds them. A negative best leaves the key out, which is different from
        // storing 0.
        if (s.storedBest >= 0) engine.store().setInt("HighScore", s.storedBest);
        engine.store().setInt("XPtoNextLevel", kNoLevelUp);
        buildExperienceService(engine);
        engine.building([&] {
            driver = &buildGameSceneCar(engine);
            Object& car = driver->object();
            driver->movementSpeed = s.speed;
            // With the maximum equal to the starting speed the driver's rise has no headroom, so
            // the speed stays constant and the expected score is a plain product.
            if (!s.rising) driver->maxMovementSpeed = s.speed;
            Object& effectObject = engine.createObject("HighRunEffect", &car);
            effect = &effectObject.addComponent<ParticleEffect>();
            effect->looping = s.loopingEffect;
            // One second is 30 frames, which sets when a non-looping effect runs out in the record
            // cases.
            effect->duration = 1;
            // Only the effect's own object is hidden. The car and the score keep running, so a
            // record can be reached while the effect is unable to play.
            if (s.hiddenEffect) effectObject.setActive(false);
            label = &engine.createObject("CurrentScore").addComponent<Text>();
            score = &car.addComponent<Test_HighScore>();
            score->CurrentScore = label;
            score->HighRunEffect = effect;
        });
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    // Experience is read back from the store. With the level threshold far out of reach it is a
    // running total, and dividing it by 50 gives the number of record grants.
    int xp() { return engine.store().getInt("CurrentXP"); }
    int stored() { return engine.store().getInt("HighScore"); }
    bool gold() { return label->color == Test_HighScore::recordColour; }
};

// Score = sum over frames of frame time x speed / 10; the driver's rise comes first in a frame.
TEST(DistanceScore, GrowsWithSpeedAndStandsStillWhileStopped) {
    // Held speeds give frames/30 x speed/10, for example 320/30 x 40/10 = 42.67. The last three
    // rows each remove one factor (a moving car, passing time, speed) and must leave the score at
    // 0.
    struct Case {
        const char* what;
        float speed;
        bool rising;
        bool gameOver;
        float timeScale;
        int frames;
        float expected;
    } cases[] = {
        {"held 10 for 1.5 s", 10, false, false, 1, 45, 1.5f},
        {"held 40 for 10.67 s", 40, false, false, 1, 320, 42.666667f},
        // (5 + n/120) / 300 over n = 1..240: 4.803
        {"rising from 5 for 8 s", 5, true, false, 1, 240, 4.803333f},
        // (n/120) / 300 over n = 1..300: 1.254
        {"rising from 0 for 10 s", 0, true, false, 1, 300, 1.2541667f},
        {"stopped (game over)", 10, false, true, 1, 90, 0},
        {"time frozen", 10, false, false, 0, 90, 0},
        {"speed 0, no rise", 0, false, false, 1, 90, 0},
    };
    for (auto c : cases) {
        // A stored best of 1000000 is out of reach for every row, so the gold label and the write
        // of a new best stay out of this test.
        ScoreFixture f({.speed = c.speed, .rising = c.rising, .storedBest = 1000000});
        // Set after building but before the first frame, so not even one frame of distance is
        // counted.
        f.driver->game_over = c.gameOver;
        f.engine.setTimeScale(c.timeScale);
        f.frames(c.frames);
        EXPECT_NEAR(f.score->score, c.expected, 2e-4) << c.what;
        // The score is shown truncated, not rounded: 42.67 shows as 42. The small addition keeps
        // float error in the expected value from dropping it to the integer below.
        const int shown = int(c.expected + 1e-3f);  // no expected value sits within 1e-3 of an integer
        EXPECT_EQ(f.score->scoreInt, shown) << c.what;
        EXPECT_EQ(f.label->text, std::to_string(shown)) << c.what << ": the label shows it every frame";
        EXPECT_FALSE(f.gold()) << c.what;
        EXPECT_EQ(f.stored(), 1000000) << c.what;
    }
}

// At 10 units per second the score gains 1 every 30 frames: 2.97 after 89, 3.03 after 91.
TEST(DistanceScore, TheBestFollowsFromTheFrameTheRunReachesIt) {
    // A row's grants count how often the effect started during the record, not how many points the
    // record gained: the 160-frame run raises the best from 0 to 5 and still earns one grant.
    struct Case {
        const char* what;
        ScoreSetup setup;
        int frames;
        int storedAfter;
        bool record;
        int grants;
    } cases[] = {
        {"fresh store, first frame: 0 reaches 0", {.storedBest = -1}, 1, 0, true, 1},
        {"fresh store, whole run", {.storedBest = -1}, 160, 5, true, 1},
        {"just below the best", {.storedBest = 3}, 89, 3, false, 0},
        {"equal to the best", {.storedBest = 3}, 91, 3, true, 1},
        {"past the best", {.storedBest = 3}, 160, 5, true, 1},
        // A non-looping 1 s effect runs out at frames 31 and 61 and starts again each time.
        {"effect runs out during the record", {.storedBest = -1, .loopingEffect = false}, 75, 2, true, 3},
        {"an effect that can't play grants nothing",
         {.storedBest = -1, .hiddenEffect = true},
         75,
         2,
         true,
         0},
    };
    for (auto c : cases) {
        ScoreFixture f(c.setup);
        f.frames(c.frames);
        EXPECT_EQ(f.stored(), c.storedAfter) << c.what;
        // For the fresh-store rows this shows that the best was really written, even when its
        // value is 0 after a single frame.
        EXPECT_TRUE(f.engine.store().hasKey("HighScore")) << c.what;
        EXPECT_EQ(f.score->highScoreSwiping, c.storedAfter) << c.what;
        EXPECT_EQ(f.gold(), c.record) << c.what;
        // Gold and the effect are separate signs of a record: with a hidden effect the label still
        // turns gold and the best is still stored, but nothing plays.
        EXPECT_EQ(f.effect->isPlaying(), c.record && !c.setup.hiddenEffect) << c.what;
        // Each start of the effect pays 50, so the run whose effect starts at frames 1, 31 and 61
        // ends with 150.
        EXPECT_EQ(f.xp(), 50 * c.grants) << c.what;
    }
}

// ResetScore clears the run but keeps the best it reached. It also has to stop the looping effect,
// since the next record is paid when the effect starts again.
TEST(DistanceScore, RestartStartsBelowTheNewBest) {
    ScoreFixture f({.storedBest = 2});
    // 160/30 = 5.33, so the stored 2 is passed on the way and the best follows the run up to 5.
    f.frames(160);  // record run up to 5
    ASSERT_TRUE(f.gold());
    f.score->ResetScore();
    EXPECT_EQ(f.score->score, 0);
    EXPECT_EQ(f.score->scoreInt, 0);
    EXPECT_EQ(f.score->highScoreSwiping, 5);
    EXPECT_EQ(f.label->color, Color::white());
    EXPECT_FALSE(f.effect->isPlaying());

    // Past the old best of 2 but short of the new one, so a score still comparing with the value
    // loaded at start-up would turn gold here.
    f.frames(149);  // 4.97: below the best
    EXPECT_EQ(f.label->text, "4");
    EXPECT_FALSE(f.gold());
    EXPECT_EQ(f.xp(), 50);
    f.frames(2);  // 5.03: the second record run, its own grant
    EXPECT_TRUE(f.gold());
    EXPECT_EQ(f.xp(), 100);
    EXPECT_EQ(f.stored(), 5);
}

// A frozen record frame keeps the label, the best and the single grant.
TEST(DistanceScore, FrozenTimeKeepsTheRecordAndTheLabel) {
    // 45 frames give a score of 1.5, so the record is already running and has been paid once when
    // time stops.
    ScoreFixture f({.storedBest = -1});
    f.frames(45);
    f.engine.setTimeScale(0);
    // Emptying the label by hand shows that frozen frames still write it; otherwise the old text
    // would pass the check unnoticed.
    f.label->text.clear();
    f.frames(30);
    EXPECT_EQ(f.label->text, "1");
    EXPECT_EQ(f.stored(), 1);
    EXPECT_EQ(f.xp(), 50);
}

// The twin has the same label, best, colour and effect behaviour as the rewarded score. The
// experience service is built here too, so the 0 at the end comes from the twin and not from a
// missing service.
TEST(DistanceScore, TheUnrewardedTwinFollowsTheBestWithoutExperience) {
    Engine engine;
    engine.store().setInt("HighScore", 3);
    engine.store().setInt("XPtoNextLevel", kNoLevelUp);
    buildExperienceService(engine);
    Ravlin_HighScore* twin = nullptr;
    Text* label = nullptr;
    ParticleEffect* effect = nullptr;
    engine.building([&] {
        auto& driver = buildGameSceneCar(engine);
        Object& car = driver.object();
        driver.movementSpeed = driver.maxMovementSpeed = 10;
        effect = &engine.createObject("HighRunEffect", &car).addComponent<ParticleEffect>();
        label = &engine.createObject("CurrentScore").addComponent<Text>();
        twin = &car.addComponent<Ravlin_HighScore>();
        twin->CurrentScore = label;
        twin->HighRunEffect = effect;
    });
    // Its own component: a lookup for the run's score never takes it.
    EXPECT_EQ(twin->getComponent<Test_HighScore>(), nullptr);
    // Both lookups, on the object and across the engine, must miss the twin. If it became a
    // subtype that they match, code asking for the run's score could pick it up.
    EXPECT_TRUE(engine.findObjectsOfType<Test_HighScore>().empty());
    // 89 frames give 2.97, which shows as 2 and is below the stored 3. The 71 frames further down
    // bring the total to 160, or 5.33.
    for (int i = 0; i < 89; ++i) engine.frame(kFrame);
    EXPECT_EQ(label->text, "2");
    EXPECT_FALSE(effect->isPlaying());
    for (int i = 0; i < 71; ++i) engine.frame(kFrame);
    EXPECT_EQ(label->text, "5");
    EXPECT_EQ(engine.store().getInt("HighScore"), 5);
    EXPECT_EQ(label->color, Ravlin_HighScore::recordColour);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_EQ(engine.store().getInt("CurrentXP"), 0);
    twin->ResetScore();
    EXPECT_EQ(twin->highScore, 5);
    EXPECT_EQ(twin->scoreInt, 0);
    EXPECT_FALSE(effect->isPlaying());
}

// The five values are added in a type wider than int and divided by 5 once, at the end. 1234 + 12
// + 345 + 2 + 17 = 1610 gives 322, and 1614 also gives 322 because the fraction is dropped.
// INT_MAX + 4 is already past the int range, yet must give 429496730.
TEST(OverallScore, IsTheTruncatedMeanOfFiveBestsWithoutWrapping) {
    struct Case {
        int distance, passengers, coins, escapes, greenLights;
        int expected;
    } cases[] = {
        {1234, 12, 345, 2, 17, 322},
        {1614, 0, 0, 0, 0, 322},
        {1619, 0, 0, 0, 0, 323},
        {4, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {-7, 0, 0, 0, 0, -1},  // toward zero, not down
        {INT_MAX, 1, 1, 1, 1, 429496730},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {INT_MAX, INT_MIN, 0, 0, 0, 0},
    };
    for (auto c : cases)
        EXPECT_EQ(
            OverallRankingSystem::overallOf(c.distance, c.passengers, c.coins, c.escapes, c.greenLights),
            c.expected)
            << c.distance << " " << c.passengers << " " << c.coins << " " << c.escapes << " "
            << c.greenLights;
}

// Filled by position in many cases, as in {1234, -1, 345, 12, 2, 17, 322}. All fields are int, so
// a reordering would still compile and silently swap bests.
struct Bests {
    int highScore = -1, steering = -1, coins = -1, passengers = -1, escapes = -1, green = -1, overall = -1;
};
// Same order as the matching part of Bests: coins, passengers, escapes, green lights.
struct RunCounts {
    int coins = 0, passengers = 0, escapes = 0, green = 0;
};

// The car with its coin and pick-up components and the game manager's ranking, after the first
// frame; the stored bests (-1: missing) set before it.
struct RankingFixture {
    Engine engine;
    CurrencySystem* coins = nullptr;
    PickUpSystem* pickUps = nullptr;
    OverallRankingSystem* ranking = nullptr;

    explicit RankingFixture(const Bests& b) {
        Store& s = engine.store();
        // Ties each field to its store key. The distance has two keys, HighScore and
        // HighScoreSteering, and the ranking takes the larger.
        const std::pair<const char*, int> stored[] = {
            {"HighScore", b.highScore},       {"HighScoreSteering", b.steering}, {"LongestCoinRun", b.coins},
            {"MostPassengers", b.passengers}, {"MostEscapes", b.escapes},        {"MostGreenLights", b.green},
            {"OverAllScore", b.overall},
        };
        for (auto [key, value] : stored)
            if (value >= 0) s.setInt(key, value);
        engine.building([&] {
            auto& driver = buildGameSceneCar(engine);
            // The car stays stopped, so the first frame doesn't drive it through the scene before
            // the counts are set.
            driver.game_over = true;
            Object& car = driver.object();
            coins = &car.addComponent<CurrencySystem>();
            pickUps = &car.addComponent<PickUpSystem>();
            ranking = &engine.createObject("GameManager").addComponent<OverallRankingSystem>();
            ranking->player = &car;
        });
        engine.frame(kFrame);
    }
    // Writes the counters directly, as if a run had just ended. Call it after construction, so
    // that the values replace whatever the first frame left there.
    void play(const RunCounts& r) {
        coins->run_amount = r.coins;
        pickUps->passengerCount = r.passengers;
        pickUps->copsEscaped = r.escapes;
        pickUps->greenLightPassed = r.green;
    }
    int stored(const char* key) { return engine.store().getInt(key); }
};

// The expected columns are coins, passengers, escapes, green, distance, overall, which is not the
// argument order of overallOf. Beating one best need not move the overall: 346 coins make 1611 / 5
// = 322 again, while 350 make 1615 / 5 = 323. The overall has its own floor too: a stored 500
// survives a mean of 3.
TEST(OverallScore, RunEndRaisesEachBestOnlyUpward) {
    struct Case {
        const char* what;
        Bests before;
        RunCounts run;
        int coins, passengers, escapes, green, distance, overall;
    } cases[] = {
        {"first run", {.highScore = 1234}, {345, 12, 2, 17}, 345, 12, 2, 17, 1234, 322},
        {"below every best", {1234, -1, 345, 12, 2, 17, 322}, {300, 11, 1, 16}, 345, 12, 2, 17, 1234, 322},
        {"equal to every best", {1234, -1, 345, 12, 2, 17, 322}, {345, 12, 2, 17}, 345, 12, 2, 17, 1234, 322},
        {"one best beaten", {1234, -1, 345, 12, 2, 17, 322}, {346, 0, 0, 0}, 346, 12, 2, 17, 1234, 322},
        {"enough for a higher mean",
         {1234, -1, 345, 12, 2, 17, 322},
         {350, 12, 2, 17},
         350,
         12,
         2,
         17,
         1234,
         323},
        {"the steering best is longer", {.highScore = 100, .steering = 1000}, {}, 0, 0, 0, 0, 1000, 200},
        {"a stored overall above the mean stays",
         {.highScore = 10, .overall = 500},
         {5, 0, 0, 0},
         5,
         0,
         0,
         0,
         10,
         500},
        {"bests near the 32-bit top",
         {.highScore = INT_MAX, .coins = INT_MAX - 1},
         {INT_MAX, 1, 1, 1},
         INT_MAX,
         1,
         1,
         1,
         INT_MAX,
         858993459},
    };
    for (auto c : cases) {
        RankingFixture f(c.before);
        f.play(c.run);
        f.ranking->ScoreCalculator();
        EXPECT_EQ(f.stored("LongestCoinRun"), c.coins) << c.what;
        EXPECT_EQ(f.stored("MostPassengers"), c.passengers) << c.what;
        EXPECT_EQ(f.stored("MostEscapes"), c.escapes) << c.what;
        EXPECT_EQ(f.stored("MostGreenLights"), c.green) << c.what;
        EXPECT_EQ(f.stored("OverAllScore"), c.overall) << c.what;
        // The fields must agree with the store after the calculation, including where the run was
        // worse and the stored best was kept.
        EXPECT_EQ(f.ranking->mostRunCoins, c.coins) << c.what;
        EXPECT_EQ(f.ranking->mostPassengers, c.passengers) << c.what;
        EXPECT_EQ(f.ranking->mostRunEscapes, c.escapes) << c.what;
        EXPECT_EQ(f.ranking->mostGreenRobots, c.green) << c.what;
        // The longest distance is checked only as a field, because it is derived from the two
        // distance keys.
        EXPECT_EQ(f.ranking->longestDistance, c.distance) << c.what;
        EXPECT_EQ(f.ranking->overAllScore, c.overall) << c.what;
        if (c.before.steering < 0) {
            EXPECT_FALSE(f.engine.store().hasKey("HighScoreSteering")) << c.what << ": never written";
        }
    }
}

// A run that beats nothing writes nothing; the distance best is the score's, never written here.
TEST(OverallScore, ARunBelowEveryBestWritesNothing) {
    RankingFixture f({1234, -1, 345, 12, 2, 17, 322});
    f.play({1, 1, 1, 1});
    // Taken after start-up, so only writes made by ScoreCalculator count. The mean comes out at
    // 322 again, equal to the stored overall, so an equal value must not be written either.
    const auto writes = f.engine.store().writeCount();
    f.ranking->ScoreCalculator();
    EXPECT_EQ(f.engine.store().writeCount(), writes);
    EXPECT_EQ(f.stored("HighScore"), 1234);
}

// Only the three pick-up counters are cleared. The coin count of the run belongs to another
// component and keeps its 7.
TEST(OverallScore, ResetValuesZeroesTheRunCountersOnly) {
    RankingFixture f({});
    f.play({7, 3, 1, 4});
    f.ranking->ResetValues();
    EXPECT_EQ(f.pickUps->passengerCount, 0);
    EXPECT_EQ(f.pickUps->copsEscaped, 0);
    EXPECT_EQ(f.pickUps->greenLightPassed, 0);
    EXPECT_EQ(f.coins->run_amount, 7);
}

TEST(RankPanel, ShowsTheStoredBestEachTimeItOpensAndCloses) {
    // The label is optional: without one the panel must still start, close and reopen, and the
    // unattached Text stays empty.
    for (bool withLabel : {true, false}) {
        Engine engine;
        engine.store().setInt("HighScore", 42);
        Object *still = nullptr, *moving = nullptr;
        Test_RankUISystem* panel = nullptr;
        Text* label = nullptr;
        engine.building([&] {
            still = &engine.createObject("Rank_ui_Static");
            moving = &engine.createObject("Rank_ui_Dynamic");
            // The panel component sits on the static object that it hides itself when closing.
            panel = &still->addComponent<Test_RankUISystem>();
            label = &engine.createObject("MyHighScore", still).addComponent<Text>();
            if (withLabel) panel->MyHighScore = label;
            panel->Rank_ui_Static = still;
            panel->Rank_ui_Dynamic = moving;
        });
        engine.frame(kFrame);
        EXPECT_EQ(label->text, withLabel ? "42" : "");

        // Changed after the first reading, so a panel that kept its start-up value would still
        // show 42.
        engine.store().setInt("HighScore", 57);
        // The handler is looked up by its name as text, so the spelling here has to match the
        // registered name exactly.
        ASSERT_TRUE(panel->call("Button_ColoseRank"));
        EXPECT_FALSE(moving->activeSelf());
        EXPECT_FALSE(still->activeSelf());
        // No frame runs between closing and the check, so the new value must come from the close
        // call or from switching the objects on again, not from a per-frame refresh.
        still->setActive(true);
        moving->setActive(true);
        EXPECT_EQ(label->text, withLabel ? "57" : "");
    }
}

}  // namespace
