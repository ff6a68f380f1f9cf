// The lane driver: arrow keys, swipes, the lane slide, movement, the speed rise, speed lines,
// the brake and the road-segment hand-off.
#include <gtest/gtest.h>

#include "highway/RoadSpawner.h"
#include "highway/SpawnManager.h"
#include "highway/TestCharacterController.h"
#include "highway/Test_LaneElements.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/ParticleEffect.h"
#include "platform/Rigidbody.h"
#include "scenes/GameSceneRoad.h"
#include "support/WatchedLaneElements.h"

namespace {

constexpr double kFrame = 1.0 / 30;
constexpr Vec2 kCentre{540, 960};

// The car with its driver, effects, animator and brake button, after its first frame.
struct DriverFixture {
    Engine engine;
    Object* car = nullptr;
    Object* button = nullptr;
    TestCharacterController* driver = nullptr;
    Animator* animator = nullptr;
    ParticleEffect* smokeL = nullptr;
    ParticleEffect* smokeR = nullptr;
    ParticleEffect* lines = nullptr;

    DriverFixture() {
        engine.building([&] {
            driver = &buildGameSceneCar(engine);  // at x 0, speed 5, lanes 2.5 apart
            car = &driver->object();
            animator = car->getComponent<Animator>();
            smokeL = driver->DriftingSmokeL.get();
            smokeR = driver->DriftingSmokeR.get();
            lines = driver->Speedlines.get();
            button = &engine.createObject("breakButton");
            driver->breakButton = button;
        });
        frame();
    }
    void frame(double dt = kFrame) { engine.frame(dt); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void putCarInLane(int lane) {
        driver->MoveFromLane = lane;
        driver->hPosition = driver->LanesX[size_t(lane)];
    }
    Input& input() { return engine.input(); }
    void touch(TouchPhase phase, float x) {
        ASSERT_TRUE(input().touch(0, phase, {x, kCentre.y}));
        frame();
    }
    // A finger down at the centre, moved `dx` pixels over three frames; lifted unless `keepDown`.
    void drag(float dx, bool keepDown = false) {
        touch(TouchPhase::Began, kCentre.x);
        for (int i = 1; i <= 3; ++i) touch(TouchPhase::Moved, kCentre.x + dx * float(i) / 3);
        if (!keepDown) touch(TouchPhase::Ended, kCentre.x + dx);
    }
    void tap(Key key) {
        ASSERT_TRUE(input().tapKey(key));
        frame();
    }
    float carX() const { return car->transform().position().x; }
};

TEST(LaneChange, FirstFrameHidesTheBrakeButtonAndTakesTheAnimator) {
    DriverFixture f;
    EXPECT_FALSE(f.button->activeSelf());
    EXPECT_EQ(f.driver->animator.get(), f.animator);
}

TEST(LaneChange, SwipeRulesAtTheEdges) {
    struct Case {
        int lane;
        float dx;
        int expectedLane;
        const char* trigger;  // swerve fired, or nullptr
    } cases[] = {
        {2, +25, 3, "isSwervingRight 0"},
        {2, -25, 1, "isSwervingLeft 0"},
        {4, +25, 4, nullptr},
        {0, -25, 0, nullptr},
        {2, +15, 2, nullptr},
        {2, +20, 2, nullptr},
        {3, +21, 4, "isSwervingRight 0"},
        {1, -21, 0, "isSwervingLeft 0"},
    };
    for (auto c : cases) {
        DriverFixture f;
        f.putCarInLane(c.lane);
        f.drag(c.dx);
        f.frames(15);
        EXPECT_EQ(f.driver->MoveFromLane, c.expectedLane) << "from lane " << c.lane << " dx " << c.dx;
        EXPECT_FLOAT_EQ(f.carX(), f.driver->LanesX[size_t(c.expectedLane)]) << "from lane " << c.lane;
        EXPECT_EQ(f.animator->fired(),
                  c.trigger ? std::vector<std::string>{c.trigger} : std::vector<std::string>{})
            << "from lane " << c.lane << " dx " << c.dx;
        // A right swipe starts the right smoke, a left one the left smoke.
        EXPECT_EQ(f.smokeR->playCount(), c.trigger && c.dx > 0 ? 1 : 0) << "from lane " << c.lane;
        EXPECT_EQ(f.smokeL->playCount(), c.trigger && c.dx < 0 ? 1 : 0) << "from lane " << c.lane;
    }
}

TEST(LaneChange, SwipeFiresWhileTheFingerMovesNotAtRelease) {
    DriverFixture f;
    f.touch(TouchPhase::Began, 540);
    f.touch(TouchPhase::Moved, 555);
    EXPECT_FALSE(f.driver->LerpSwipe);
    f.touch(TouchPhase::Moved, 561);  // 21 px
    EXPECT_TRUE(f.driver->LerpSwipe);
    EXPECT_EQ(f.driver->MoveToLane, 3);
    // Only horizontal travel counts.
    DriverFixture g;
    ASSERT_TRUE(g.input().touch(0, TouchPhase::Began, {540, 960}));
    g.frame();
    ASSERT_TRUE(g.input().touch(0, TouchPhase::Moved, {545, 1500}));
    g.frame();
    EXPECT_FALSE(g.driver->LerpSwipe);
}

TEST(LaneChange, ASpentSwipeNeedsANewTouch) {
    // At the edge: the swipe is spent, and the same finger can't swipe back the other way.
    DriverFixture f;
    f.putCarInLane(4);
    f.drag(+25, /*keepDown=*/true);
    f.touch(TouchPhase::Moved, 540 - 30);
    f.frames(15);
    EXPECT_EQ(f.driver->MoveFromLane, 4);
    f.touch(TouchPhase::Ended, 540 - 30);
    f.drag(-25);
    f.frames(15);
    EXPECT_EQ(f.driver->MoveFromLane, 3);

    // During a slide: spent without effect, and not taken up once the slide is over.
    DriverFixture g;
    g.tap(Key::Right);
    ASSERT_TRUE(g.driver->LerpSwipe);
    g.drag(+25, /*keepDown=*/true);
    g.frames(15);
    ASSERT_FALSE(g.driver->LerpSwipe);
    EXPECT_EQ(g.driver->MoveFromLane, 3);
    g.touch(TouchPhase::Moved, 540 + 60);
    g.frames(15);
    EXPECT_EQ(g.driver->MoveFromLane, 3);
    EXPECT_EQ(g.animator->fired().size(), 0u);
}

TEST(LaneChange, ACancelledTouchLeavesSwipingOffUntilATouchEnds) {
    DriverFixture f;
    f.drag(+25, /*keepDown=*/true);
    f.touch(TouchPhase::Canceled, 565);
    f.frames(15);
    ASSERT_EQ(f.driver->MoveFromLane, 3);
    EXPECT_FALSE(f.driver->allowSwipe);

    f.drag(+25);  // cannot swipe, but its end re-arms
    f.frames(15);
    EXPECT_EQ(f.driver->MoveFromLane, 3);
    EXPECT_TRUE(f.driver->allowSwipe);

    f.drag(+25);
    f.frames(15);
    EXPECT_EQ(f.driver->MoveFromLane, 4);
}

TEST(LaneChange, ArrowKeys) {
    struct Case {
        int lane;
        bool right, left;
        int expectedLane;
        int smokeL, smokeR;
    } cases[] = {
        // Both in one frame: right is taken first, left then finds a change running...
        {2, true, true, 3, 1, 0},
        // ...unless right is refused at the edge.
        {4, true, true, 3, 0, 1},
        {4, true, false, 4, 0, 0},
        {0, false, true, 0, 0, 0},
        {0, true, false, 1, 1, 0},
        {1, false, true, 0, 0, 1},
    };
    for (auto c : cases) {
        DriverFixture f;
        f.putCarInLane(c.lane);
        if (c.right) {
            ASSERT_TRUE(f.input().pressKey(Key::Right));
        }
        if (c.left) {
            ASSERT_TRUE(f.input().pressKey(Key::Left));
        }
        f.frames(15);
        EXPECT_EQ(f.driver->MoveFromLane, c.expectedLane)
            << "lane " << c.lane << " R" << c.right << " L" << c.left;
        // The keys start the smoke of the side opposite a swipe the same way, and no swerve.
        EXPECT_EQ(f.smokeL->playCount(), c.smokeL) << "lane " << c.lane;
        EXPECT_EQ(f.smokeR->playCount(), c.smokeR) << "lane " << c.lane;
        EXPECT_TRUE(f.animator->fired().empty());
    }
}

TEST(LaneSlide, TakesAQuarterSecondAndTheCarFollowsAFrameLate) {
    DriverFixture f;
    f.tap(Key::Right);  // frame 1 of the slide
    EXPECT_EQ(f.carX(), 0);
    EXPECT_NEAR(f.driver->hPosition, 2.5f * 4 / 30, 1e-5);
    f.frames(6);  // frame 7: LaneLep 0.933
    EXPECT_TRUE(f.driver->LerpSwipe);
    float seventh = f.driver->hPosition;
    EXPECT_NEAR(seventh, 2.5f * 28 / 30, 1e-4);
    f.frame();  // frame 8: LaneLep passes 1, the slide ends on the lane
    EXPECT_FALSE(f.driver->LerpSwipe);
    EXPECT_EQ(f.driver->LaneLep, 0);
    EXPECT_EQ(f.driver->MoveFromLane, 3);
    EXPECT_EQ(f.driver->hPosition, 2.5f);
    EXPECT_EQ(f.carX(), seventh);  // movement ran before the slide
    f.frame();
    EXPECT_EQ(f.carX(), 2.5f);
}

TEST(LaneSlide, RunsWhileStoppedAndTheCarTakesItWhenItDrivesAgain) {
    DriverFixture f;
    f.driver->game_over = true;
    f.driver->movementSpeed = 10;
    Vec3 before = f.car->transform().position();
    f.tap(Key::Left);
    f.frames(15);
    EXPECT_EQ(f.driver->MoveFromLane, 1);
    EXPECT_EQ(f.driver->hPosition, -2.5f);
    EXPECT_EQ(f.car->transform().position(), before);
    EXPECT_EQ(f.driver->movementSpeed, 10);  // no rise while stopped

    f.driver->game_over = false;
    f.frame();
    EXPECT_EQ(f.carX(), -2.5f);
    EXPECT_NEAR(f.car->transform().position().z, before.z + 10.0 / 30, 1e-4);
}

TEST(LaneSlide, AtTimeScaleZeroTheChangeIsTakenButWaits) {
    DriverFixture f;
    f.engine.setTimeScale(0);
    f.tap(Key::Right);
    f.frames(10);
    EXPECT_TRUE(f.driver->LerpSwipe);
    EXPECT_EQ(f.driver->MoveToLane, 3);
    EXPECT_EQ(f.driver->LaneLep, 0);
    EXPECT_EQ(f.driver->hPosition, 0);
    f.engine.setTimeScale(1);
    f.frames(8);
    EXPECT_EQ(f.driver->MoveFromLane, 3);
}

TEST(Movement, DrivesAlongTheCarsOwnForwardAxisAndHoldsTheRoadLine) {
    DriverFixture f;
    f.car->transform().setEulerAngles({0, 90, 0});  // facing +x
    f.car->transform().setPosition({1, 3, 7});
    f.driver->movementSpeed = 30;
    f.frame(0.1);
    // Forward is +x here, but x and y are then put back on the lane and the road.
    EXPECT_EQ(f.car->transform().position().x, 0);
    EXPECT_EQ(f.car->transform().position().y, 0.5f);
    EXPECT_NEAR(f.car->transform().position().z, 7, 1e-5);
}

TEST(Speed, RisesOneUnitEveryFourSecondsAndPassesTheMaximumByOneStep) {
    DriverFixture f;
    float start = f.driver->movementSpeed;
    f.frames(120);
    EXPECT_NEAR(f.driver->movementSpeed, start + 1, 1e-4);

    f.driver->movementSpeed = 39.99f;
    f.frame(0.5);  // one long frame: +0.125
    EXPECT_FLOAT_EQ(f.driver->movementSpeed, 39.99f + 0.125f);
    f.frames(60);
    EXPECT_FLOAT_EQ(f.driver->movementSpeed, 39.99f + 0.125f);
}

TEST(Speed, SpeedLinesAboveHalfTheMaximumAndExactlyHalfKeepsThem) {
    struct Case {
        bool playing;
        float speed;
        bool expected;
    } cases[] = {
        {false, 20, false}, {true, 20, true}, {false, 20.01f, true}, {true, 19.99f, false}, {true, 40, true},
    };
    for (auto c : cases) {
        DriverFixture f;
        f.driver->game_over = true;  // holds the speed; the check still runs
        if (c.playing) f.lines->play();
        f.driver->movementSpeed = c.speed;
        f.frame();
        EXPECT_EQ(f.lines->isPlaying(), c.expected) << "speed " << c.speed << " playing " << c.playing;
    }
}

TEST(Brake, DownSavesAndStopsUpHidesTheButtonAndRestores) {
    DriverFixture f;
    f.button->setActive(true);
    f.driver->movementSpeed = 12;
    f.driver->BreakPadDown();
    EXPECT_EQ(f.driver->_movementSpeed, 12);
    EXPECT_EQ(f.driver->movementSpeed, 0);
    EXPECT_TRUE(f.driver->isBraking);
    EXPECT_TRUE(f.button->activeSelf());  // the button is left alone

    float z = f.car->transform().position().z;
    f.tap(Key::Right);  // lane changes still work while braking
    f.frames(30);
    EXPECT_EQ(f.driver->movementSpeed, 0);  // no rise while braking
    EXPECT_EQ(f.car->transform().position().z, z);
    EXPECT_EQ(f.driver->MoveFromLane, 3);

    f.driver->BreakPadUp();
    EXPECT_FALSE(f.button->activeSelf());
    EXPECT_FALSE(f.driver->isBraking);
    EXPECT_EQ(f.driver->movementSpeed, 12);
    f.frames(120);
    EXPECT_NEAR(f.driver->movementSpeed, 13, 1e-4);
}

TEST(Brake, DownTwiceSavesZeroSoTheCarClimbsFromZero) {
    DriverFixture f;
    f.driver->movementSpeed = 12;
    f.driver->BreakPadDown();
    f.driver->BreakPadDown();
    f.driver->BreakPadUp();
    EXPECT_EQ(f.driver->movementSpeed, 0);
    f.frames(120);
    EXPECT_NEAR(f.driver->movementSpeed, 1, 1e-4);
}

TEST(Brake, OperationsAreRegisteredForTheScene) {
    DriverFixture f;
    f.driver->movementSpeed = 8;
    EXPECT_TRUE(f.driver->call("BreakPadDown"));
    EXPECT_TRUE(f.driver->isBraking);
    EXPECT_TRUE(f.driver->call("BreakPadUp"));
    EXPECT_EQ(f.driver->movementSpeed, 8);
}

TEST(Driver, LanesOutOfRangeAreHeldToTheRoad) {
    DriverFixture f;
    f.driver->MoveFromLane = 7;  // a bad write from elsewhere
    f.driver->MoveToLane = -3;
    f.driver->LerpSwipe = true;
    f.frames(15);
    EXPECT_EQ(f.driver->hPosition, -5);  // lane 0, not memory past the lanes
}

// The car (with its solid box, trigger box and kinematic body) and a pool of three segments,
// each with a "Module Collision" trigger; the car is put inside triggers by hand.
struct HandOffFixture : DriverFixture {
    RoadSpawner* spawner = nullptr;
    std::vector<Object*> segments;
    Object* pothole = nullptr;

    HandOffFixture() {
        engine.building([&] {
            Object& road = engine.createObject("RoadSpawner");
            spawner = &road.addComponent<RoadSpawner>();
            driver->spawnManager = &road.addComponent<SpawnManager>();
            for (int i = 0; i < 3; ++i) {
                Object& s = engine.createObject("Road" + std::to_string(i));
                s.transform().setPosition({0, -0.5f, 100.f + 20 * i});
                s.addComponent<WatchedLaneElements>();
                Object& t = engine.createObject("Trigger", &s);
                t.setTag("Module Collision");
                t.transform().setLocalPosition({0, 1, 10});
                t.addComponent<BoxCollider>(Vec3{12.5f, 2, 1}).isTrigger = true;
                spawner->roads.push_back(&s);
                segments.push_back(&s);
            }
            pothole = &engine.createObject("Pothole");
            pothole->setTag("Pothole");
            pothole->transform().setPosition({0, 0.5f, 50});
            pothole->addComponent<BoxCollider>(Vec3{2, 1, 1}).isTrigger = true;
        });
        driver->game_over = true;  // the car stays where it is put
        frame();
    }
    void putCarAt(float z) {
        car->transform().setPosition({0, 0.5f, z});
        frame();
    }
};

TEST(RoadHandOff, AnyModuleTriggerMovesTheRearmostSegmentOnce) {
    HandOffFixture f;
    f.putCarAt(50);  // a pothole: nothing here
    EXPECT_EQ(f.segments[0]->transform().position().z, 100);

    f.putCarAt(130);  // the middle segment's trigger, not the frontmost's
    EXPECT_EQ(f.segments[0]->transform().position().z, 160);
    EXPECT_EQ(f.segments[1]->transform().position().z, 120);
    // The car's solid box and its trigger are one object: one enter, one move.
    f.frames(5);
    EXPECT_EQ(f.segments[1]->transform().position().z, 120);
    EXPECT_EQ(f.segments[0]->getComponent<WatchedLaneElements>()->translateCalls, 1);
}

}  // namespace
