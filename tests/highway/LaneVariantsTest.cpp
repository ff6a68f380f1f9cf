// The lane driver's steering-wheel variant and the drive-through menu car, each on a small scene
// of its own (neither is in a built scene).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "highway/MenuController.h"
#include "highway/Ravlin_TestCharacterController.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Rigidbody.h"
#include "platform/SteeringWheel.h"

namespace {

// Scripts touches, keys and wheel angles for two kinds of car and checks the lanes, positions,
// speeds, lamps and logs that follow. Both fixtures take the engine and the input helpers from
// Drive, build their small scene inside `engine.building` and then run one frame, so a test body
// starts with a car that has already driven for a frame. The helpers set the input first and run
// the frame after it, so its effect can be checked on return. At time scale 1, thirty frames make
// one second, and the expected distances are worked out from that.
constexpr double kFrame = 1.0 / 30;
constexpr float kCentreX = 540;
constexpr float kCentreY = 960;
// The index is the lane number: lane 2 is the middle at x = 0, and lane 3 is at x = 2.5.
const std::array<float, 5> kLanes{-5, -2.5f, 0, 2.5f, 5};

// Frames and input shared by both cars' fixtures.
struct Drive {
    Engine engine;
    void frame() { engine.frame(kFrame); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Takes one frame per call. A failed ASSERT_TRUE leaves only this helper, without running its
    // frame; the calling test goes on.
    void touch(TouchPhase phase, float x) {
        ASSERT_TRUE(engine.input().touch(0, phase, {x, kCentreY}));
        frame();
    }
    // A finger down at the centre, through `path` (x offsets, one frame each), lifted at `end`.
    void drag(std::vector<float> path, float end) {
        touch(TouchPhase::Began, kCentreX);
        for (float dx : path) touch(TouchPhase::Moved, kCentreX + dx);
        touch(TouchPhase::Ended, kCentreX + end);
    }
    void tap(Key key) {
        ASSERT_TRUE(engine.input().tapKey(key));
        frames(2);  // down, then up
    }
    // The angle stays set after the call, so later frames go on steering by it until another angle
    // is given.
    void wheel(float degrees) {
        engine.input().setWheelAngle(degrees);
        frame();
    }
};

// The variant on a car with an animator, a brake button, the wheel and its interface.
struct VariantFixture : Drive {
    Object* car = nullptr;
    Ravlin_TestCharacterController* driver = nullptr;
    Animator* animator = nullptr;
    Object* wheelUi = nullptr;

    // The fields are filled in before the first frame, so the driver finds its lanes, mode and
    // interface there from the start. With `withWheel` false, SW is not assigned at all.
    explicit VariantFixture(bool wheelMode = false, bool withWheel = true) {
        engine.building([&] {
            car = &engine.createObject("Car");
            car->transform().setPosition({0, 0.5f, 0});
            animator = &car->addComponent<Animator>();
            driver = &car->addComponent<Ravlin_TestCharacterController>();
            driver->LanesX = kLanes;
            driver->SteeringWheel = wheelMode;
            driver->breakButton = &engine.createObject("breakButton");
            wheelUi = &engine.createObject("SteeringwheelUI");
            driver->SteeringwheelUI = wheelUi;
            if (withWheel) driver->SW = &engine.createObject("Wheel", wheelUi).addComponent<SteeringWheel>();
        });
        frame();
    }
    float x() const { return car->transform().position().x; }
};

TEST(WheelVariant, FirstFrameDrivesAtTenAndShowsTheWheelOnlyInWheelMode) {
    VariantFixture lanes;
    EXPECT_FALSE(lanes.driver->game_over);
    EXPECT_FALSE(lanes.wheelUi->activeSelf());
    EXPECT_FALSE(lanes.driver->breakButton->activeSelf());
    // The tolerance leaves room for the small rise in speed that the first frame may bring.
    EXPECT_NEAR(lanes.driver->movementSpeed, 10, 0.01f);
    VariantFixture wheel(/*wheelMode=*/true);
    EXPECT_TRUE(wheel.wheelUi->activeSelf());
}

// The frame inside wheel(60) and the 29 after it make one second, so the car is near x = 3. Twenty
// more frames would carry it to about 5 without the edge. One frame's step is about 0.1, which is
// why it comes to rest between 4.2 and 4.4.
TEST(WheelVariant, TheWheelStopsAtTheEdgesOnlyWhenSteeringOutward) {
    VariantFixture f(/*wheelMode=*/true);
    f.wheel(60);  // 60 x 10 / 200 = 3 units per second to the right
    f.frames(29);
    // Compared with the current speed, not with 10, because the speed rises while the car drives.
    EXPECT_NEAR(f.driver->hMovement, 60 * f.driver->movementSpeed / 200, 0.01f);
    EXPECT_NEAR(f.x(), 3, 0.1f);
    f.frames(20);  // past 4.2 within a frame's step, then no further
    float stopped = f.x();
    EXPECT_GT(stopped, 4.2f);
    EXPECT_LT(stopped, 4.4f);
    f.frames(10);
    EXPECT_FLOAT_EQ(f.x(), stopped);
    EXPECT_FLOAT_EQ(f.driver->hMovement, 0);
    f.wheel(-60);  // back at once
    f.frame();
    EXPECT_LT(f.x(), stopped);

    // The same on the left.
    VariantFixture g(/*wheelMode=*/true);
    // Placed beyond the left edge from the start, so steering further out must not move it even by
    // one step.
    g.car->transform().setPosition({-4.3f, 0.5f, 0});
    g.wheel(-60);
    g.frames(5);
    EXPECT_FLOAT_EQ(g.x(), -4.3f);
}

TEST(WheelVariant, ModeSwitchShowsTheWheelAndLanesTakeTheCarBackAtOnce) {
    VariantFixture f;
    f.driver->ToggleSteeringWheel();
    EXPECT_TRUE(f.wheelUi->activeSelf());
    EXPECT_TRUE(f.driver->SteeringWheel);
    // 40 x 10 / 200 = 2 units per second; over 11 frames that is about 0.73, past the 0.5 asked
    // for below.
    f.wheel(40);
    f.frames(10);
    ASSERT_GT(f.x(), 0.5f);
    // Swipes are ignored, arrow keys move the lane number but not the car's path.
    f.drag({30, 60}, 60);
    EXPECT_EQ(f.driver->MoveToLane, 1) << "no swipe in steering-wheel mode";
    float before = f.x();
    // The key changes the lane number and hPosition, the x of lane 3, while the car itself stays
    // under the wheel. By the checks below it has steered for 27 frames and is near 1.8, well
    // short of 2.5, so the two can't be confused.
    f.tap(Key::Right);
    f.frames(10);
    EXPECT_EQ(f.driver->MoveFromLane, 3);
    EXPECT_FLOAT_EQ(f.driver->hPosition, 2.5f);
    EXPECT_GT(f.x(), before);
    EXPECT_NE(f.x(), 2.5f) << "the wheel, not the lane, steers";

    // The same switch, this time reached by its name as a string. Back in lane mode, one frame
    // puts the car exactly on lane 3, although the wheel is still turned to 40 degrees.
    ASSERT_TRUE(f.driver->call("ToggleSteeringWheel"));
    EXPECT_FALSE(f.wheelUi->activeSelf());
    f.frame();
    EXPECT_FLOAT_EQ(f.x(), 2.5f);
    EXPECT_FLOAT_EQ(f.car->transform().position().y, 0.5f);
}

TEST(WheelVariant, WithoutAWheelControlTheCarKeepsStraight) {
    VariantFixture f(/*wheelMode=*/false, /*withWheel=*/false);
    f.driver->ToggleSteeringWheel();
    // With a wheel control, 90 degrees would give 90 x 10 / 200 = 4.5 units per second, about 1.5
    // units in these ten frames.
    f.engine.input().setWheelAngle(90);
    f.frames(10);
    EXPECT_FLOAT_EQ(f.driver->hMovement, 0);
    EXPECT_FLOAT_EQ(f.x(), 0);
}

TEST(WheelVariant, SwipesAreJudgedAtReleaseOnly) {
    // Each case starts in lane 2. The distance between touch-down and release decides: 20 px is
    // too short and 21 px is enough. The third case goes out to 120 px but is lifted at 15 px, so
    // it counts as no swipe.
    struct Case {
        std::vector<float> path;
        float end;
        int lane;
        const char* trigger;
    } cases[] = {
        {{10, 40, 80}, 80, 3, "isSwervingRight 0"},
        {{-10, -40}, -40, 1, "isSwervingLeft 0"},
        {{60, 120, 60}, 15, 2, nullptr},  // far out in between, 15 px at the end
        {{20}, 20, 2, nullptr},
        {{21}, 21, 3, "isSwervingRight 0"},
    };
    for (const auto& c : cases) {
        VariantFixture f;
        f.touch(TouchPhase::Began, kCentreX);
        for (float dx : c.path) {
            f.touch(TouchPhase::Moved, kCentreX + dx);
            EXPECT_FALSE(f.driver->LerpSwipe) << "nothing while the finger is down";
        }
        f.touch(TouchPhase::Ended, kCentreX + c.end);
        // Ten frames are enough for the slide to end, so x can be compared with the lane exactly.
        f.frames(10);
        EXPECT_EQ(f.driver->MoveFromLane, c.lane) << "ends at " << c.end;
        EXPECT_FLOAT_EQ(f.x(), kLanes[size_t(c.lane)]) << "ends at " << c.end;
        EXPECT_EQ(f.driver->fingerUpPosition.x, kCentreX + c.end);
        // The whole list is compared, so a swipe that fired its trigger twice would fail as well.
        EXPECT_EQ(f.animator->fired(),
                  c.trigger ? std::vector<std::string>{c.trigger} : std::vector<std::string>{});
    }
    // No latch: every touch swipes, and the edge refuses.
    VariantFixture f;
    // Lane 2 to 3, then to 4; the third swipe finds no lane further right.
    for (int i = 0; i < 3; ++i) {
        f.drag({30}, 30);
        f.frames(10);
    }
    EXPECT_EQ(f.driver->MoveFromLane, 4);
}

TEST(WheelVariant, TheBKeyBrakesAndGivesTheSpeedBack) {
    VariantFixture f;
    f.frames(10);
    // Held down until releaseKey, unlike tap, which lets go after a frame.
    ASSERT_TRUE(f.engine.input().pressKey(Key::B));
    f.frame();
    EXPECT_TRUE(f.driver->isBraking);
    EXPECT_FLOAT_EQ(f.driver->movementSpeed, 0);
    // Read after braking has begun, because that is when the speed to be restored is in
    // `_movementSpeed`.
    float saved = f.driver->_movementSpeed;
    f.frames(10);
    EXPECT_FLOAT_EQ(f.driver->movementSpeed, 0) << "no rise while braking";
    ASSERT_TRUE(f.engine.input().releaseKey(Key::B));
    f.frame();
    EXPECT_FALSE(f.driver->isBraking);
    EXPECT_FLOAT_EQ(f.driver->movementSpeed, saved);
    EXPECT_EQ(f.driver->brakesAmount, 100);
}

// The menu car in lane 2 on five lanes, with its lamps; gates are triggers across the road.
struct MenuFixture : Drive {
    Object* car = nullptr;
    MenuController* menu = nullptr;
    Object *green = nullptr, *yellow = nullptr, *red = nullptr;
    // Counts scene loads through the engine's callback, which makes a second load visible even
    // though the scene name would be the same.
    int loads = 0;

    // Without "Game_Scene" the Play gate has nothing to load, so the scene stays and its lamps can
    // still be looked at.
    explicit MenuFixture(bool withHighway = true) {
        if (withHighway) engine.addScene("Game_Scene", [](Engine&) {});
        // The callback holds `this`, so the fixture must stay where it was constructed while its
        // engine runs.
        engine.onSceneLoaded = [this](const Scene&) { ++loads; };
        engine.building([&] {
            car = &engine.createObject("MenuCar");
            car->transform().setPosition({0, 0.5f, 0});
            car->addComponent<BoxCollider>(Vec3{1.8f, 1, 4}).isTrigger = true;
            car->addComponent<Rigidbody>().isKinematic = true;
            menu = &car->addComponent<MenuController>();
            menu->LanesX = kLanes;
            green = &engine.createObject("GreenLight");
            yellow = &engine.createObject("YellowLight");
            red = &engine.createObject("RedLight");
            menu->greenLight = green;
            menu->yellowLight = yellow;
            menu->redLight = red;
            menu->SteeringwheelUI = &engine.createObject("SteeringwheelUI");
        });
        frame();
    }
    // The tag decides what a gate does; the object's name is only a label. The box is 1 deep and
    // the car's is 4 long, so they meet when the car's centre is 2.5 before the gate: a gate at z
    // = 10 is reached at z = 7.5.
    void gate(const char* tag, float z, float x = 0) {
        engine.building([&] {
            Object& g = engine.createObject(std::string(tag) + "Gate");
            g.setTag(tag);
            g.transform().setPosition({x, 0.5f, z});
            g.addComponent<BoxCollider>(Vec3{2, 2, 1}).isTrigger = true;
        });
    }
    // In the order green, yellow, red.
    std::vector<bool> lamps() const { return {green->activeSelf(), yellow->activeSelf(), red->activeSelf()}; }
    std::vector<std::string> logs() { return engine.recordLog().logLines(); }
};

TEST(MenuCar, KeysReachLanesZeroToTwoAtOnceSwipesZeroToFour) {
    MenuFixture f;
    EXPECT_EQ(f.lamps(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(f.menu->SteeringwheelUI->activeSelf());
    // Already in lane 2, so the key does nothing and, as the log check further down shows, writes
    // no line.
    f.tap(Key::Right);
    EXPECT_EQ(f.menu->MoveFromLane, 2) << "the keys stop at lane 2";
    f.drag({30}, 30);
    EXPECT_EQ(f.menu->MoveFromLane, 3);
    EXPECT_EQ(f.menu->MoveToLane, 3);
    EXPECT_FLOAT_EQ(f.car->transform().position().x, 2.5f) << "no slide";
    f.drag({30}, 30);
    f.drag({30}, 30);  // at lane 4: logged, not moved
    EXPECT_EQ(f.menu->MoveFromLane, 4);
    EXPECT_EQ(f.logs(), (std::vector<std::string>{"Swiped Right", "Swiped Right", "Swiped Right"}));

    f.engine.recordLog().clear();
    // The limit of lane 2 holds for moving right only: from lane 4 the left key still steps down
    // one lane at a time.
    f.tap(Key::Left);
    EXPECT_EQ(f.menu->MoveFromLane, 3);
    f.tap(Key::Left);
    f.tap(Key::Left);
    f.tap(Key::Left);
    f.tap(Key::Left);  // at lane 0: nothing, no log
    EXPECT_EQ(f.menu->MoveFromLane, 0);
    EXPECT_EQ(f.logs(), std::vector<std::string>(4, "Swiped Left"));
    // Unlike the refused swipe at lane 4, a refused swipe at lane 0 leaves no log line.
    f.drag({-30}, -30);
    EXPECT_EQ(f.menu->MoveFromLane, 0);
    EXPECT_EQ(f.logs().size(), 4u);
    f.tap(Key::Right);
    f.tap(Key::Right);
    EXPECT_EQ(f.menu->MoveFromLane, 2);
    EXPECT_FLOAT_EQ(f.car->transform().position().x, 0);
    EXPECT_FLOAT_EQ(f.car->transform().position().y, 0.5f);
}

TEST(MenuCar, WheelModeSteersAtTwiceTheVariantsRate) {
    MenuFixture f;
    f.menu->SteeringWheel = true;
    f.menu->SW = &f.engine.createObject("Wheel").addComponent<SteeringWheel>();
    f.frame();    // the wheel control starts
    // Half the variant's angle gives the same 3 units per second, because the divisor is 100 here
    // and not 200.
    f.wheel(30);  // 30 x 10 / 100 = 3 units per second
    f.frames(29);
    EXPECT_NEAR(f.car->transform().position().x, 3, 0.1f);
    f.frames(30);
    EXPECT_LT(f.car->transform().position().x, 4.4f) << "the edge stop";
}

TEST(MenuCar, GatesLightTheirLampAndPlayLoadsTheHighwayOnce) {
    MenuFixture f;
    f.gate("Customisation", 10);
    f.gate("Quit", 20);
    // With the fixture's first frame the car is near z = 11.3: past the point where it meets the
    // first gate (7.5) and short of the second (17.5).
    f.frames(33);  // 11 units
    EXPECT_EQ(f.lamps(), (std::vector<bool>{false, true, false}));
    f.frames(30);
    EXPECT_EQ(f.lamps(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(f.logs(), (std::vector<std::string>{"Customisation", "Quit"}));
    EXPECT_GT(f.car->transform().position().z, 20) << "the car drives on";
    EXPECT_EQ(f.loads, 0);

    // Two "Play" gates met in one step: one load.
    float z = f.car->transform().position().z;
    f.gate("Play", z + 5);
    // Moved sideways by 0.5, it still lies across the car's path, so both gates are met at the
    // same z.
    f.gate("Play", z + 5, 0.5f);
    // At half speed, 30 frames cover about 5 units, and the gates are met after 2.5. A value other
    // than 1 also shows whether loading resets the scale.
    f.engine.setTimeScale(0.5f);
    f.frames(30);
    // After the load only the counter and the engine are read, not the car or the lamps, which
    // were built before the scene changed.
    EXPECT_EQ(f.loads, 1);
    EXPECT_EQ(f.engine.scene().name(), "Game_Scene");
    EXPECT_EQ(f.engine.time().timeScale, 0.5f) << "the time scale is left as it was";

    // Where the scene can't be loaded the lamp shows what the gate did.
    MenuFixture g(/*withHighway=*/false);
    g.gate("Play", 5);
    // The gate at z = 5 is met at z = 2.5, and the car gets to about 3.7.
    g.frames(10);
    EXPECT_EQ(g.lamps(), (std::vector<bool>{true, false, false}));
}

}  // namespace
