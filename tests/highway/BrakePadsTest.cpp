// Brake pads and potholes, the brake icon's tilt, the brake/wheel side swap and fuel.
#include <gtest/gtest.h>

#include <cmath>

#include "highway/BrakeIconAnimation.h"
#include "highway/BreakSystem.h"
#include "highway/FuelSystem.h"
#include "highway/GameEndSystem.h"
#include "highway/SwapBreakAndSteerWheel.h"
#include "highway/TestCharacterController.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Panel.h"
#include "platform/Rigidbody.h"
#include "scenes/GameSceneRoad.h"

namespace {

constexpr double kFrame = 1.0 / 30;
constexpr float kSpeed = 12;

const Color kGreen{0, 1, 0, 1};
const Color kYellow{1, 0.92156863f, 0.015686275f, 1};
const Color kRed{1, 0, 0, 1};
const Color kBlack{0, 0, 0, 1};

// The car with its lane driver, driving at a steady 12, and its brake pads showing on "BrakePads".
// With `runEnd` the car also carries the run end, which holds it at the home screen.
struct BrakeFixture {
    Engine engine;
    Object* car = nullptr;
    TestCharacterController* driver = nullptr;
    BreakSystem* brakes = nullptr;
    GameEndSystem* end = nullptr;
    Image* padImage = nullptr;

    explicit BrakeFixture(bool runEnd = false) {
        engine.building([&] {
            driver = &buildGameSceneCar(engine);  // at (0, 0.5, 0), lanes 2.5 apart
            car = &driver->object();
            driver->movementSpeed = kSpeed;
            driver->MovementIncrement = 1e9f;  // no speed rise: the brake's sums stay plain
            driver->breakButton = &engine.createObject("breakButton");
            Object& pads = engine.createObject("BrakePads");
            padImage = &pads.addComponent<Image>();
            brakes = &car->addComponent<BreakSystem>();
            brakes->brakePads = &pads;
            if (runEnd) end = &car->addComponent<GameEndSystem>();
        });
        frame();
    }
    void frame() { engine.frame(kFrame); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void keyDown(Key k) {
        ASSERT_TRUE(engine.input().pressKey(k));
        frame();
    }
    void keyUp(Key k) {
        ASSERT_TRUE(engine.input().releaseKey(k));
        frame();
    }
    void usePads(int n) {
        for (int i = 0; i < n; ++i) {
            brakes->BreakPadDown();
            brakes->BreakPadUp();
        }
    }
    void pothole(float z) {
        engine.building([&] {
            Object& hole = engine.createObject("Pothole");
            hole.setTag("Pothole");
            hole.transform().setPosition({0, 0.5f, z});
            hole.addComponent<BoxCollider>(Vec3{1.6f, 1, 1.6f}).isTrigger = true;
        });
    }
};

TEST(BrakePads, ColourFollowsTheCount) {
    struct Case {
        int used;
        int left;
        Color colour;
    } cases[] = {{0, 100, kGreen}, {97, 3, kGreen}, {98, 2, kYellow}, {99, 1, kRed}, {100, 0, kBlack}};
    for (auto c : cases) {
        BrakeFixture f;
        f.usePads(c.used);
        EXPECT_EQ(f.brakes->padsLeft(), c.left);
        EXPECT_EQ(f.padImage->color, c.colour) << c.left << " pads";
    }
    // Nothing goes below 0.
    BrakeFixture f;
    f.usePads(101);
    EXPECT_EQ(f.brakes->padsLeft(), 0);
}

TEST(BrakePads, APotholeCostsAPadAtOnceAndNothingAtZero) {
    BrakeFixture f;
    f.pothole(6);
    f.frames(30);  // 12 units: over the hole and past it
    EXPECT_EQ(f.brakes->padsLeft(), 99);
    EXPECT_EQ(f.padImage->color, kGreen);
    EXPECT_FALSE(f.driver->game_over) << "a pothole doesn't stop the car";

    BrakeFixture g;
    g.usePads(97);  // 3 left: the next hole turns the pads yellow
    g.pothole(6);
    g.frames(30);
    EXPECT_EQ(g.brakes->padsLeft(), 2);
    EXPECT_EQ(g.padImage->color, kYellow);

    BrakeFixture h;
    h.usePads(100);
    h.pothole(6);
    h.frames(30);
    EXPECT_EQ(h.brakes->padsLeft(), 0);
    EXPECT_EQ(h.padImage->color, kBlack);
}

TEST(BrakePads, BSlidesTheSpeedToZeroInAThirdOfASecondAndReleaseGivesItBack) {
    BrakeFixture f;
    f.keyDown(Key::B);
    EXPECT_TRUE(f.driver->game_over);
    EXPECT_TRUE(f.brakes->isBraking);
    EXPECT_EQ(f.brakes->padsLeft(), 99);
    EXPECT_NEAR(f.driver->movementSpeed, kSpeed * (1 - 0.1f), 1e-3);
    float z = f.car->transform().position().z;
    f.frames(4);  // 5 frames of 1/30 s at 3 per second: half way
    EXPECT_NEAR(f.driver->movementSpeed, kSpeed / 2, 1e-3);
    f.frames(6);
    EXPECT_NEAR(f.driver->movementSpeed, 0, 1e-3);
    f.frames(20);
    EXPECT_NEAR(f.driver->movementSpeed, 0, 1e-3);
    EXPECT_FLOAT_EQ(f.car->transform().position().z, z) << "the car stands";
    EXPECT_FLOAT_EQ(f.brakes->slideProgress(), 0) << "a finished slide starts over";

    f.keyUp(Key::B);
    EXPECT_FALSE(f.driver->game_over);
    EXPECT_FALSE(f.brakes->isBraking);
    EXPECT_NEAR(f.driver->movementSpeed, kSpeed, 1e-3);
    f.frame();  // the driver moved before the release in its frame
    EXPECT_GT(f.car->transform().position().z, z);
}

TEST(BrakePads, AReleaseHalfWayKeepsTheSlideWhereItWasForTheNextBrake) {
    BrakeFixture f;
    f.keyDown(Key::B);
    f.frames(4);
    f.keyUp(Key::B);  // the release frame doesn't slide
    EXPECT_NEAR(f.brakes->slideProgress(), 0.5f, 1e-4);
    float saved = f.driver->movementSpeed;
    EXPECT_NEAR(saved, kSpeed, 1e-3);

    f.keyDown(Key::B);  // continues from 0.5: one frame on, 0.6 of the way
    EXPECT_NEAR(f.driver->movementSpeed, saved * 0.4f, 1e-3);
    EXPECT_EQ(f.brakes->padsLeft(), 98);
    f.frames(4);
    EXPECT_NEAR(f.driver->movementSpeed, 0, 1e-3);
    f.keyUp(Key::B);
    EXPECT_FALSE(f.driver->game_over);
}

TEST(BrakePads, WithoutPadsBDoesNothingAndAReleaseWithoutABrakeChangesNothing) {
    BrakeFixture f;
    f.usePads(100);
    f.frame();
    float speed = f.driver->movementSpeed;
    f.keyDown(Key::B);
    EXPECT_FALSE(f.driver->game_over);
    EXPECT_FALSE(f.brakes->isBraking);
    f.driver->game_over = true;  // stopped by something else
    f.keyUp(Key::B);
    EXPECT_TRUE(f.driver->game_over) << "no pad brake ran: not this brake's car to drive on";
    EXPECT_GE(f.driver->movementSpeed, speed) << "no saved speed was put back";
}

TEST(BrakePads, HomeAndEndScreenReleasesLeaveTheCarStanding) {
    // Home screen: the run end holds the car. A pad brake there still costs a pad, but its
    // release doesn't start the run.
    BrakeFixture f(/*runEnd=*/true);
    ASSERT_TRUE(f.driver->game_over);
    f.keyDown(Key::B);
    f.frames(3);
    f.keyUp(Key::B);
    f.frames(10);
    EXPECT_TRUE(f.driver->game_over);
    EXPECT_EQ(f.brakes->padsLeft(), 99);

    // End screen: a run ended by a catch stays settled.
    f.end->restart_button();
    f.frames(10);
    ASSERT_FALSE(f.driver->game_over);
    f.end->Collision_CopCatch();
    f.frames(40);  // the end screen is up
    float z = f.car->transform().position().z;
    f.keyDown(Key::B);
    f.keyUp(Key::B);
    f.frames(30);
    EXPECT_TRUE(f.driver->game_over);
    EXPECT_TRUE(f.end->endgame);
    EXPECT_FLOAT_EQ(f.car->transform().position().z, z);

    // A run that ends during a pad brake stays ended when the key comes up.
    f.end->restart_button();
    f.frames(2);
    f.keyDown(Key::B);
    f.end->Collision_CopCatch();
    f.frames(2);
    f.keyUp(Key::B);
    f.frames(5);
    EXPECT_TRUE(f.driver->game_over);

    // A restart during a pad brake's slide drives on at the restart speed: neither the slide
    // nor the release takes it back.
    f.frames(40);
    f.keyDown(Key::B);
    f.end->restart_button();
    float restartSpeed = f.driver->movementSpeed;
    f.frames(15);
    EXPECT_FALSE(f.driver->game_over);
    EXPECT_GE(f.driver->movementSpeed, restartSpeed);
    f.keyUp(Key::B);
    EXPECT_FALSE(f.driver->game_over);
    EXPECT_GE(f.driver->movementSpeed, restartSpeed);
}

TEST(BrakePads, APressDuringAPadBrakeIsStillReleasedByIt) {
    BrakeFixture f;
    f.keyDown(Key::B);
    f.brakes->BreakPadDown();  // the on-screen control on top of the key
    f.frames(12);
    f.keyUp(Key::B);
    EXPECT_FALSE(f.driver->game_over);
    EXPECT_EQ(f.brakes->padsLeft(), 98);
}

TEST(BrakeIcon, TiltsWhileSpaceIsHeldAndSnapsBack) {
    Engine engine;
    BrakeIconAnimation* icon = nullptr;
    engine.building([&] {
        Object& o = engine.createObject("BrakeIcon");
        o.transform().setEulerAngles({0, 0, 10});
        icon = &o.addComponent<BrakeIconAnimation>();
    });
    engine.frame(kFrame);
    Quat start = icon->defultBrakeRotation;
    ASSERT_TRUE(engine.input().pressKey(Key::Space));
    for (int i = 0; i < 30; ++i) engine.frame(kFrame);  // 1 s held
    Vec3 forwardNow = icon->transform().rotation() * Vec3::forward();
    Vec3 forwardAtStart = start * Vec3::forward();
    float dot =
        forwardNow.x * forwardAtStart.x + forwardNow.y * forwardAtStart.y + forwardNow.z * forwardAtStart.z;
    EXPECT_NEAR(std::acos(std::min(1.0f, dot)) * 180 / 3.14159265f, 50, 1.0f);
    // About the world's x axis, not the icon's own (rolled 10 degrees): its own x axis tips too.
    Vec3 right = icon->transform().rotation() * Vec3::right();
    EXPECT_NEAR(std::fabs(right.z), std::sin(10 * 3.14159265f / 180) * std::sin(50 * 3.14159265f / 180),
                0.01f);
    ASSERT_TRUE(engine.input().releaseKey(Key::Space));
    engine.frame(kFrame);
    Vec3 back = icon->transform().rotation() * Vec3::forward();
    EXPECT_NEAR(back.x, forwardAtStart.x, 1e-5);
    EXPECT_NEAR(back.y, forwardAtStart.y, 1e-5);
    EXPECT_NEAR(back.z, forwardAtStart.z, 1e-5);
}

TEST(SideSwap, EachToggleSwapsTheCornersAndTwoRestoreThem) {
    Engine engine;
    SwapBreakAndSteerWheel* swap = nullptr;
    Panel *pad = nullptr, *wheel = nullptr;
    engine.building([&] {
        pad = &engine.createObject("BrakePad").addComponent<Panel>();
        pad->anchorMin = pad->anchorMax = pad->pivot = {1, 0};
        pad->anchoredPosition = {-150, 150};
        wheel = &engine.createObject("SteeringWheel").addComponent<Panel>();
        wheel->anchorMin = wheel->anchorMax = wheel->pivot = {0, 0};
        wheel->anchoredPosition = {200, 180};
        Object& o = engine.createObject("ToggleBrakeAndWheel");
        swap = &o.addComponent<SwapBreakAndSteerWheel>();
        swap->BrakePad = pad;
        swap->SteeringWheel = wheel;
    });
    engine.frame(kFrame);
    ASSERT_TRUE(swap->padOnRight());
    ASSERT_TRUE(swap->call("ToggleBrakeAndWheel"));
    for (Vec2 v : {pad->anchorMin, pad->anchorMax, pad->pivot}) EXPECT_EQ(v, Vec2(0, 0));
    for (Vec2 v : {wheel->anchorMin, wheel->anchorMax, wheel->pivot}) EXPECT_EQ(v, Vec2(1, 0));
    EXPECT_FALSE(swap->padOnRight());
    swap->ToggleBrakeAndWheel();
    for (Vec2 v : {pad->anchorMin, pad->anchorMax, pad->pivot}) EXPECT_EQ(v, Vec2(1, 0));
    for (Vec2 v : {wheel->anchorMin, wheel->anchorMax, wheel->pivot}) EXPECT_EQ(v, Vec2(0, 0));
    EXPECT_EQ(pad->anchoredPosition, Vec2(-150, 150)) << "offsets are kept";
    EXPECT_EQ(wheel->anchoredPosition, Vec2(200, 180));
    EXPECT_TRUE(swap->padOnRight());
}

// A car with a fuel tank, and a station with a trigger at z = 50 reaching 10 units either way.
struct FuelFixture {
    Engine engine;
    Object* car = nullptr;
    FuelSystem* tank = nullptr;
    Object* bystander = nullptr;

    FuelFixture() {
        engine.building([&] {
            car = &engine.createObject("PLAYER_VEHICLE");
            car->setTag("Player");
            car->addComponent<BoxCollider>(Vec3{1, 1, 1});
            car->addComponent<Rigidbody>().isKinematic = true;
            tank = &car->addComponent<FuelSystem>();
            Object& station = engine.createObject("FillingStation");
            station.transform().setPosition({0, 0, 50});
            station.addComponent<BoxCollider>(Vec3{4, 4, 20}).isTrigger = true;
            station.addComponent<FuelSystem>();
            // Something without a tank driving through the station.
            bystander = &engine.createObject("Bystander");
            bystander->addComponent<BoxCollider>(Vec3{1, 1, 1});
            bystander->addComponent<Rigidbody>().isKinematic = true;
        });
        engine.frame(kFrame);
    }
    void seconds(double s) {
        for (int i = 0; i < int(std::lround(s * 30)); ++i) engine.frame(kFrame);
    }
};

TEST(Fuel, BurnsWhileDrivingAndRefillsInAStationUpToTheCap) {
    FuelFixture f;
    f.tank->UpdateDrivingBool(true);
    f.seconds(10);
    EXPECT_NEAR(f.tank->fuelLevel, 99, 1e-3);
    f.tank->UpdateDrivingBool(false);
    f.seconds(1);
    EXPECT_NEAR(f.tank->fuelLevel, 99, 1e-3) << "parked: nothing burns";

    f.tank->fuelLevel = 50;
    f.tank->UpdateDrivingBool(true);
    f.car->transform().setPosition({0, 0, 50});  // into the station
    f.seconds(0.5);
    EXPECT_TRUE(f.tank->InFillingStation);
    EXPECT_NEAR(f.tank->fuelLevel, 50 + 9.9f * 0.5f, 0.2f) << "the refill wins by 9.9 per second";
    f.seconds(10);
    EXPECT_FLOAT_EQ(f.tank->fuelLevel, 100) << "capped";
    f.car->transform().setPosition({0, 0, 0});  // out again
    f.seconds(1);
    EXPECT_FALSE(f.tank->InFillingStation);
    EXPECT_NEAR(f.tank->fuelLevel, 99.9f, 0.02f);

    // Something without a tank passing through is logged and otherwise left alone.
    f.engine.recordLog().clear();
    f.bystander->transform().setPosition({0, 0, 50});
    f.seconds(0.2);
    f.bystander->transform().setPosition({0, 0, 0});
    f.seconds(0.2);
    EXPECT_EQ(f.engine.recordLog().logLines(), std::vector<std::string>{"Collision"});
}

TEST(Fuel, AnEmptyTankStopsBurningJustBelowZero) {
    FuelFixture f;
    f.tank->fuelLevel = 0.001f;
    f.tank->UpdateDrivingBool(true);
    f.seconds(2);
    EXPECT_LE(f.tank->fuelLevel, 0);
    EXPECT_GT(f.tank->fuelLevel, -0.1f * kFrame - 1e-6);
}

}  // namespace
