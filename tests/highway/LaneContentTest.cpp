// One road segment's lane content: the first-frame preparation, the open lane's fill order, the
// obstacle chance, the one-lane-per-frame filling, the clear and the scenery swap.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>

#include "highway/AbilitySystem.h"
#include "highway/BasicDailyReward.h"
#include "highway/TestCharacterController.h"
#include "highway/Test_HighScore.h"
#include "highway/Test_LaneElements.h"
#include "platform/Engine.h"

namespace {

constexpr double kFrame = 1.0 / 30;

// A segment whose draws come from `next` when it is set, else from the engine's random source.
struct ScriptedLanes : Test_LaneElements {
    std::function<float()> next;
    float draw() override { return next ? next() : Test_LaneElements::draw(); }
};

// A stopped car tagged "Player" with its ability system and score, the daily reward on an
// object tagged "RewardCheck" (a claim is due: none was ever made), and one segment with every
// kind of content, all hidden. The segment's draws come from a script: each test lists the
// values in the order they are drawn.
struct SegmentFixture {
    Engine engine;
    TestCharacterController* car = nullptr;
    Object* segment = nullptr;
    ScriptedLanes* lanes = nullptr;
    AbilitySystem* abilities = nullptr;
    Test_HighScore* score = nullptr;
    BasicDailyReward* reward = nullptr;
    std::vector<Object*> obstacles;
    std::vector<Object*> coins;
    Object* coinRow = nullptr;
    Object* pickUpPoint = nullptr;
    Object* ability = nullptr;
    Object* cooler = nullptr;
    Object* robot = nullptr;
    Object* scenery = nullptr;
    std::deque<float> script;
    int draws = 0;

    explicit SegmentFixture(int activeCar = 0, bool withPickUpPoint = true, bool withCollaborators = true) {
        engine.store().setInt("ActiveCar", activeCar);
        engine.building([&] {
            Object& player = engine.createObject("Car");
            player.setTag("Player");
            car = &player.addComponent<TestCharacterController>();
            car->game_over = true;  // the speed, and so the score, stay as a test sets them
            if (withCollaborators) {
                abilities = &player.addComponent<AbilitySystem>();
                score = &player.addComponent<Test_HighScore>();
                Object& rewardCheck = engine.createObject("DailyReward");
                rewardCheck.setTag("RewardCheck");
                reward = &rewardCheck.addComponent<BasicDailyReward>();
            }

            segment = &engine.createObject("Road0");
            segment->transform().setPosition({0, -0.5f, 100});
            lanes = &segment->addComponent<ScriptedLanes>();
            for (int i = 0; i < 5; ++i) {
                lanes->Lanes.push_back({(i - 2) * 2.5f, 0.5f, 2});
                obstacles.push_back(&hidden("Obstacle" + std::to_string(i), segment));
                lanes->SpawnedObsticles.push_back(obstacles.back());
            }
            coinRow = &hidden("CoinRow", segment);
            coinRow->transform().setLocalPosition({0, 0.5f, 2});
            for (int i = 0; i < 5; ++i)
                coins.push_back(&engine.createObject("Coin" + std::to_string(i), coinRow));
            lanes->spawnedcoins = coinRow;
            if (withPickUpPoint) {
                pickUpPoint = &hidden("PickUpPoint", segment);
                hidden("PickUpZone", pickUpPoint);
                hidden("Passenger", pickUpPoint);
                lanes->spawnedpassengerpickup = pickUpPoint;
            }
            ability = &hidden("AbilityPickup", segment);
            lanes->abilityObject = ability;
            lanes->AbilityObjectSpeedBoost = &hidden("AbilityObjectSpeedBoost", ability);
            lanes->AbilityObjectShield = &hidden("AbilityObjectShield", ability);
            lanes->AbilityObject2X = &hidden("AbilityObject2X", ability);
            lanes->AbilityObjectCooldrink = &hidden("AbilityObjectCooldrink", ability);
            cooler = &hidden("LunchBox", segment);
            lanes->ObjectCoolerbox = cooler;
            robot = &engine.createObject("Robot", segment);  // shown in the scene: hidden at the first frame
            lanes->RobotComponent = robot;
            scenery = &engine.createObject("Scenery", segment);
            scenery->transform().setLocalPosition({0, 0.5f, 10});
            lanes->SceneryParentObject = scenery;
            for (int i = 0; i < 3; ++i)
                lanes->SceneryTemplates.push_back(
                    [](Object& root) { root.engine().createObject("Prop", &root); });
            lanes->AbilityEnabled = lanes->LuncboxEnabled = lanes->RobotEnabled = true;
            lanes->next = [this] {
                ++draws;
                if (script.empty()) {
                    ADD_FAILURE() << "an unscripted draw";
                    return 0.5f;
                }
                float v = script.front();
                script.pop_front();
                return v;
            };
        });
    }
    Object& hidden(const std::string& name, Object* parent) {
        Object& o = engine.createObject(name, parent);
        o.setActive(false);
        return o;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    // A refill of which every lane has been filled.
    void refill(int openLane, std::deque<float> draws_) {
        script = std::move(draws_);
        lanes->OnTranslatePosition(openLane);
        frames(4);
        EXPECT_TRUE(script.empty()) << script.size() << " scripted draws left";
    }
    int shownObstacles() const {
        int n = 0;
        for (Object* o : obstacles) n += o->activeSelf();
        return n;
    }
};

// Draws of a refill with the light off: per lane, an obstacle's z and its roll, or the open
// lane's own draws.
std::deque<float> drawsFor(int openLane, std::deque<float> openLaneDraws, float obstacleRoll = 0.5f) {
    std::deque<float> out;
    for (int lane = 0; lane < 5; ++lane) {
        if (lane == openLane)
            out.insert(out.end(), openLaneDraws.begin(), openLaneDraws.end());
        else
            out.insert(out.end(), {0.5f, obstacleRoll});
    }
    return out;
}

TEST(LaneElements, PreparationSwitchesOnTheLookOfTheCarsAbility) {
    struct Case {
        int car;
        const char* look;
    } cases[] = {
        {0, nullptr},
        {1, "AbilityObject2X"},
        {8, "AbilityObject2X"},
        {12, "AbilityObject2X"},
        {2, "AbilityObjectSpeedBoost"},
        {13, "AbilityObjectSpeedBoost"},
        {3, "AbilityObjectShield"},
        {14, "AbilityObjectShield"},
        {4, "AbilityObjectCooldrink"},
        {11, "AbilityObjectCooldrink"},
        {15, nullptr},
        {-1, nullptr},
    };
    for (auto c : cases) {
        SegmentFixture f(c.car);
        f.frames(1);
        for (Transform* look : f.ability->transform().children())
            EXPECT_EQ(look->object().activeSelf(), c.look && look->object().name() == c.look)
                << "car " << c.car << ": " << look->object().name();
        EXPECT_FALSE(f.robot->activeSelf()) << "the light is hidden at the first frame";
        EXPECT_EQ(f.lanes->ScoreThresholdStatic, 20);
        EXPECT_EQ(f.lanes->controller.get(), f.car);
    }
}

TEST(LaneElements, PreparationDestroysWhatTheSegmentMayNeverShow) {
    SegmentFixture f(1);
    f.lanes->AbilityEnabled = f.lanes->RobotEnabled = f.lanes->LuncboxEnabled = false;
    f.frames(1);
    ASSERT_TRUE(f.reward->CanClaimReward());
    EXPECT_FALSE(f.lanes->abilityObject);
    EXPECT_FALSE(f.lanes->RobotComponent);
    EXPECT_FALSE(f.lanes->ObjectCoolerbox);
    EXPECT_FALSE(f.lanes->CanCollectLunchbox) << "no cooler box, whatever the daily reward says";
    EXPECT_EQ(f.engine.find("Road0/AbilityPickup", true), nullptr);

    // Its refills leave those out: the open middle lane can only get coins.
    f.refill(2, drawsFor(2, {1, 1}));
    EXPECT_TRUE(f.coinRow->activeSelf());
}

TEST(LaneElements, OpenMiddleLaneTriesAbilityThenCoolerBoxThenCoins) {
    struct Case {
        const char* what;
        std::deque<float> draws;
        bool collaborators, pickupAllowed, claimDue;
        const char* expected;
    } cases[] = {
        {"ability roll won, pickup allowed", {0.81f}, true, true, true, "ability"},
        {"ability roll lost", {0.8f, 0.81f}, true, true, true, "cooler"},
        {"ability not allowed now", {0.99f, 0.99f}, true, false, true, "cooler"},
        {"cooler roll lost", {0.5f, 0.8f}, true, true, true, "coins"},
        {"reward already claimed", {0.5f, 0.99f}, true, true, false, "coins"},
        {"no ability system, no daily reward", {0.99f, 0.99f}, false, true, true, "coins"},
    };
    for (auto& c : cases) {
        SegmentFixture f(0, true, c.collaborators);
        f.lanes->RobotEnabled = false;
        f.frames(1);
        if (c.collaborators) {
            f.abilities->CanSpawnPickup = c.pickupAllowed;
            if (!c.claimDue) f.reward->lastRewardTime = f.engine.clock().now();
        }
        f.coinRow->transform().setLocalPosition({-2.5f, 0.5f, 2});  // where an earlier fill left it
        f.coinRow->setActive(true);
        f.coins[3]->setActive(false);  // taken on that pass
        f.refill(3, drawsFor(3, c.draws));

        std::string got = f.ability->activeSelf() ? "ability" : f.cooler->activeSelf() ? "cooler" : "coins";
        EXPECT_EQ(got, c.expected) << c.what;
        Object* placed = got == "ability" ? f.ability : got == "cooler" ? f.cooler : f.coinRow;
        EXPECT_EQ(placed->transform().localPosition(), (Vec3{2.5f, 0.5f, 2})) << c.what;
        if (got == "coins") {
            for (Object* coin : f.coins) EXPECT_TRUE(coin->activeSelf()) << c.what << ": every coin back";
        } else {
            // The coin row keeps its earlier fill, taken coin and all.
            EXPECT_EQ(f.coinRow->transform().localPosition(), (Vec3{-2.5f, 0.5f, 2})) << c.what;
            EXPECT_TRUE(f.coinRow->activeSelf()) << c.what;
            EXPECT_FALSE(f.coins[3]->activeSelf()) << c.what;
        }
        EXPECT_FALSE(f.pickUpPoint->activeSelf()) << c.what << ": never a pick-up point in a middle lane";
    }
}

TEST(LaneElements, OpenEdgeLaneGetsThePickUpPointAndHidesTheCoins) {
    for (int lane : {0, 4}) {
        SegmentFixture f;
        f.lanes->RobotEnabled = false;
        f.frames(1);
        f.abilities->CanSpawnPickup = true;
        f.coinRow->setActive(true);
        // No draws for the open lane: the point is placed whatever the rolls would say.
        f.refill(lane, drawsFor(lane, {}));
        EXPECT_TRUE(f.pickUpPoint->activeSelf());
        EXPECT_EQ(f.pickUpPoint->transform().localPosition(), f.lanes->Lanes[size_t(lane)]);
        for (Transform* c : f.pickUpPoint->transform().children()) EXPECT_TRUE(c->object().activeSelf());
        EXPECT_FALSE(f.coinRow->activeSelf());
        EXPECT_FALSE(f.ability->activeSelf());
        EXPECT_FALSE(f.cooler->activeSelf());
        EXPECT_FALSE(f.obstacles[size_t(lane)]->activeSelf()) << "the open lane's obstacle stays hidden";
    }
}

// A segment without a pick-up point fills an edge open lane as it would a middle one, instead
// of failing on the absent point.
TEST(LaneElements, OpenEdgeLaneWithoutPickUpPointFillsLikeAMiddleLane) {
    SegmentFixture f(0, false);
    f.lanes->RobotEnabled = false;
    f.frames(1);
    f.abilities->CanSpawnPickup = true;
    f.refill(0, drawsFor(0, {0.5f, 0.5f}));
    EXPECT_TRUE(f.coinRow->activeSelf());
    EXPECT_EQ(f.coinRow->transform().localPosition(), f.lanes->Lanes[0]);

    f.refill(4, drawsFor(4, {0.9f}));
    EXPECT_TRUE(f.ability->activeSelf());
    EXPECT_EQ(f.ability->transform().localPosition(), f.lanes->Lanes[4]);
}

TEST(LaneElements, ObstacleChanceFollowsTheSpeedOrTheSpeedSavedAtTheBrake) {
    struct Case {
        const char* what;
        float speed, saved;
        bool braking;
        float roll;
        bool shown;
    } cases[] = {
        {"speed 0: never, even on the highest roll", 0, 0, false, 1, false},
        {"speed 20: threshold 0.5, roll above", 20, 0, false, 0.51f, true},
        {"speed 20: threshold 0.5, roll below", 20, 0, false, 0.49f, false},
        {"braking: the speed before the brake counts", 0, 20, true, 0.51f, true},
        {"braking: and only that speed", 40, 20, true, 0.49f, false},
        {"braking from a standstill", 0, 0, true, 1, false},
        {"at the maximum: any roll above 0", 40, 0, false, 0.001f, true},
        {"above the maximum: every roll", 45, 0, false, 0, true},
    };
    for (auto& c : cases) {
        SegmentFixture f;
        f.lanes->RobotEnabled = false;
        f.frames(1);
        f.car->movementSpeed = c.speed;
        f.car->_movementSpeed = c.saved;
        f.car->isBraking = c.braking;
        f.refill(2, drawsFor(2, {0, 0}, c.roll));
        EXPECT_EQ(f.shownObstacles(), c.shown ? 4 : 0) << c.what;
        EXPECT_FALSE(f.obstacles[2]->activeSelf()) << c.what;
    }
}

TEST(LaneElements, ObstacleStandsAboveItsLaneAtADrawnDepth) {
    SegmentFixture f;
    f.lanes->RobotEnabled = false;
    f.frames(1);
    f.car->movementSpeed = 40;
    f.refill(2, {0, 1, 1, 1, 0.5f, 0.5f, 0.5f, 1, 1, 1});
    EXPECT_EQ(f.obstacles[0]->transform().localPosition(), (Vec3{-5, 1, -4}));
    EXPECT_EQ(f.obstacles[1]->transform().localPosition(), (Vec3{-2.5f, 1, 7}));
    EXPECT_EQ(f.obstacles[3]->transform().localPosition(), (Vec3{2.5f, 1, 1.5f}));
}

// With the engine's own random source, the share of obstacles shown follows speed / maximum.
TEST(LaneElements, ObstacleShareGrowsWithSpeed) {
    for (float speed : {10.f, 30.f}) {
        SegmentFixture f;
        f.lanes->next = nullptr;
        f.lanes->RobotEnabled = false;
        f.frames(1);
        f.car->movementSpeed = speed;
        int shown = 0, refills = 500;
        for (int i = 0; i < refills; ++i) {
            f.lanes->OnTranslatePosition(2);
            f.frames(4);
            shown += f.shownObstacles();
        }
        EXPECT_NEAR(double(shown) / (4 * refills), speed / 40, 0.04) << "speed " << speed;
    }
}

TEST(LaneElements, LanesFillOnePerFrameAndARestartClearDoesNotStopThem) {
    SegmentFixture f;
    f.lanes->RobotEnabled = false;
    f.lanes->next = nullptr;
    f.frames(1);
    f.car->movementSpeed = 50;  // every obstacle outside the open lane shows
    f.lanes->OnTranslatePosition(4);
    EXPECT_EQ(f.shownObstacles(), 1) << "lane 0 in the frame of the refill";
    f.frames(1);
    EXPECT_EQ(f.shownObstacles(), 2);
    f.lanes->DestroyLast();  // a restart's clear
    EXPECT_EQ(f.shownObstacles(), 0);
    f.frames(1);
    EXPECT_TRUE(f.obstacles[2]->activeSelf());
    f.frames(1);
    EXPECT_EQ(f.shownObstacles(), 2) << "lanes 2 and 3 still came";
    EXPECT_FALSE(f.pickUpPoint->activeSelf());
    f.frames(1);
    EXPECT_TRUE(f.pickUpPoint->activeSelf()) << "lane 4 four frames after the refill";
}

TEST(LaneElements, ClearHidesEverythingButTheCoinRow) {
    SegmentFixture f;
    f.frames(1);
    for (Object* o : {f.obstacles[1], f.pickUpPoint, f.ability, f.cooler, f.robot, f.coinRow})
        o->setActive(true);
    f.lanes->DestroyLast();
    for (Object* o : {f.obstacles[1], f.pickUpPoint, f.ability, f.cooler, f.robot})
        EXPECT_FALSE(o->activeSelf()) << o->name();
    EXPECT_TRUE(f.coinRow->activeSelf());
}

TEST(LaneElements, LightShowsOnARollAbove08AndCoolerBoxFollowsTheDailyReward) {
    SegmentFixture f;
    f.frames(1);
    EXPECT_TRUE(f.lanes->CanCollectLunchbox);
    f.refill(2, [] {
        auto d = drawsFor(2, {0.5f, 0.9f});
        d.push_front(0.81f);  // the light's roll comes first
        return d;
    }());
    EXPECT_TRUE(f.robot->activeSelf());
    EXPECT_TRUE(f.cooler->activeSelf());

    // Claimed elsewhere: no new cooler box from the next refill on.
    f.reward->lastRewardTime = f.engine.clock().now();
    f.refill(2, [] {
        auto d = drawsFor(2, {0.5f, 0.9f});
        d.push_front(0.8f);
        return d;
    }());
    EXPECT_FALSE(f.robot->activeSelf());
    EXPECT_FALSE(f.cooler->activeSelf());
    EXPECT_TRUE(f.coinRow->activeSelf());
}

// Scenery per refill: the threshold falls back to its step under 50 points, so each refill
// swaps then; from 50 on the swaps come one step apart.
TEST(LaneElements, ScenerySwapsBelowAndAbove50Points) {
    SegmentFixture f;
    f.lanes->RobotEnabled = false;
    f.frames(1);
    struct Step {
        int score;
        bool swapped;
        int thresholdAfter;
    } steps[] = {
        {20, false, 20},                                    // not above the threshold
        {21, true, 40},  {30, true, 40},   {49, true, 40},  // under 50: back to 20 each time
        {50, true, 60},  {55, false, 60},  {60, false, 60},
        {61, true, 80},  {200, true, 100}, {10, false, 20},  // a new run: the threshold is the step again
    };
    int expectedIndex = 0;
    for (auto s : steps) {
        f.score->scoreInt = s.score;
        Object* before =
            f.scenery->transform().childCount() ? &f.scenery->transform().child(0)->object() : nullptr;
        f.refill(2, drawsFor(2, {0, 0}));
        EXPECT_EQ(f.lanes->ScoreThreshold, s.thresholdAfter) << "score " << s.score;
        // One scenery at a time: the old one goes with the swap.
        ASSERT_EQ(f.scenery->transform().childCount(), before || s.swapped ? 1u : 0u) << "score " << s.score;
        Object* now = before || s.swapped ? &f.scenery->transform().child(0)->object() : nullptr;
        if (s.swapped) {
            EXPECT_NE(now, before) << "score " << s.score;
            EXPECT_EQ(now->name(), "Scenery" + std::to_string(expectedIndex)) << "score " << s.score;
            EXPECT_EQ(now->transform().position(), f.scenery->transform().position());
            expectedIndex = (expectedIndex + 1) % 3;
        } else {
            EXPECT_EQ(now, before) << "score " << s.score;
        }
        EXPECT_EQ(f.lanes->SceneryTemplateIndex, expectedIndex);
    }
}

// A template index the scene set past the last template starts the turn again at 0 instead of
// reading outside the list.
TEST(LaneElements, SceneryIndexPastTheTemplatesStartsAgainAtTheFirst) {
    SegmentFixture f;
    f.lanes->RobotEnabled = false;
    f.lanes->SceneryTemplateIndex = 7;
    f.frames(1);
    f.score->scoreInt = 30;
    f.refill(2, drawsFor(2, {0, 0}));
    ASSERT_EQ(f.scenery->transform().childCount(), 1u);
    EXPECT_EQ(f.scenery->transform().child(0)->object().name(), "Scenery0");
    EXPECT_EQ(f.lanes->SceneryTemplateIndex, 1);
}

// Collaborators are found by tag once, at the first frame: one that is missing is named there,
// once, and afterwards reads as absent (no ability pickup, no cooler box, score 0).
TEST(LaneElements, MissingCollaboratorsAreNamedOnceAtTheFirstFrame) {
    SegmentFixture f(0, true, false);
    f.lanes->RobotEnabled = false;
    f.frames(1);
    for (int i = 0; i < 3; ++i) f.refill(2, drawsFor(2, {0.9f, 0.9f}));
    EXPECT_TRUE(f.coinRow->activeSelf());
    EXPECT_TRUE(f.scenery->transform().childCount() == 0) << "score 0: no swap";
    const auto lines = f.engine.recordLog().logLines();
    for (const char* what :
         {"the AbilitySystem of the \"Player\" car", "the Test_HighScore of the \"Player\" car",
          "the BasicDailyReward of the object tagged \"RewardCheck\""}) {
        const std::string line = std::string("Test_LaneElements on Road0: ") + what + " is missing";
        EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line;
    }
}

TEST(LaneElements, AbsentDriverIsReportedAndShowsNoObstacle) {
    SegmentFixture f;
    f.lanes->RobotEnabled = false;
    f.car->object().setTag("Untagged");
    f.frames(1);
    auto lines = f.engine.recordLog().logLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "Test_LaneElements on Road0: the object tagged \"Player\" is missing"),
              1);
    // Only the obstacles' depths are drawn; the lane is left empty without a speed.
    f.refill(2, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_EQ(f.shownObstacles(), 0);
    EXPECT_TRUE(f.coinRow->activeSelf());
}

}  // namespace
