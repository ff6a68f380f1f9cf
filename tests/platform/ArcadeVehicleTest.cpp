// The arcade car model: speed rules, steering, blocking by solids, the last input source's record,
// and standing still at time scale 0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/ArcadeVehicle.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Rigidbody.h"

namespace {

// An input source whose record the test sets.
class ScriptedInput : public Component, public VehicleInputSource {
public:
    DriveInput next;
    int asked = 0;
    DriveInput GenerateInput() override {
        ++asked;
        return next;
    }
};

// Counts contacts on its object.
class Contacts : public Component {
public:
    int enters = 0, exits = 0, collisions = 0;

protected:
    void onTriggerEnter(Collider&) override { ++enters; }
    void onTriggerExit(Collider&) override { ++exits; }
    void onCollisionEnter(const Collision&) override { ++collisions; }
};

struct Drive {
    Engine engine;
    Object* car = nullptr;
    ArcadeVehicle* vehicle = nullptr;
    ScriptedInput* input = nullptr;

    Drive() {
        engine.building([&] {
            car = &engine.createObject("Car");
            car->transform().setPosition({0, 0.5f, 0});
            car->addComponent<Rigidbody>();
            car->addComponent<BoxCollider>(Vec3{2, 1, 4});
            car->addComponent<BoxCollider>(Vec3{2.2f, 1.2f, 4.4f}).isTrigger = true;
            car->addComponent<Contacts>();
            input = &car->addComponent<ScriptedInput>();
            vehicle = &car->addComponent<ArcadeVehicle>();
        });
        steps(1);  // the first frame: starts, and one step
    }
    // At 50 frames per second: one physics step per frame.
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.frame(0.02);
    }
    void pedals(bool accelerate, bool brake, float turn = 0) { input->next = {accelerate, brake, turn}; }
    Vec3 pos() const { return car->transform().position(); }
    Object& box(const char* name, Vec3 at, Vec3 size, bool trigger) {
        Object& o = engine.createObject(name);
        o.transform().setPosition(at);
        o.addComponent<BoxCollider>(size).isTrigger = trigger;
        o.addComponent<Contacts>();
        return o;
    }
};

Contacts& contacts(Object& o) { return *o.getComponent<Contacts>(); }

}  // namespace

TEST(ArcadeVehicle, OneSecondOfThrottleThenCoastingRestsAboutFifteenUnitsOn) {
    Drive d;
    d.pedals(true, false);
    d.steps(50);
    EXPECT_NEAR(d.vehicle->speed(), 10, 0.25f);
    d.pedals(false, false);
    d.steps(150);
    EXPECT_EQ(d.vehicle->speed(), 0);
    EXPECT_NEAR(d.pos().z, 15, 0.5f);
    EXPECT_NEAR(d.pos().x, 0, 1e-4f);
    EXPECT_EQ(d.pos().y, 0.5f);  // the ground plane: height kept
    // Top speed holds.
    d.pedals(true, false);
    d.steps(200);
    EXPECT_EQ(d.vehicle->speed(), 20);
    EXPECT_NEAR(d.vehicle->velocity().z, 20, 1e-4f);
}

TEST(ArcadeVehicle, BrakeStopsThenReversesAndWinsOverTheThrottle) {
    for (bool bothPedals : {false, true}) {
        SCOPED_TRACE(bothPedals ? "both pedals" : "brake only");
        Drive d;
        d.pedals(true, false);
        d.steps(50);  // 10 units/s
        float z = d.pos().z;
        d.pedals(bothPedals, true);
        d.steps(25);  // 20 units/s²: stopped after 0.5 s
        EXPECT_NEAR(d.vehicle->speed(), 0, 1e-4f);
        EXPECT_GT(d.pos().z, z);
        z = d.pos().z;
        d.steps(50);  // then backwards at 5 units/s², up to 5
        EXPECT_NEAR(d.vehicle->speed(), -5, 0.11f);
        d.steps(50);
        EXPECT_EQ(d.vehicle->speed(), -5);
        EXPECT_LT(d.pos().z, z - 2);
        // Letting go coasts back to rest.
        d.pedals(false, false);
        d.steps(60);
        EXPECT_EQ(d.vehicle->speed(), 0);
    }
}

TEST(ArcadeVehicle, SteeringScalesWithSpeedAndFollowsItsSign) {
    struct Case {
        float speed;  // reached first, straight ahead
        float turn;
        float yawPerSecond;  // expected, while the speed holds
    } cases[] = {
        {20, 1, 90}, {20, -1, -90}, {20, 0.5f, 45}, {2.5f, 1, 45}, {-5, 1, -90}, {0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("speed " + std::to_string(c.speed) + " turn " + std::to_string(c.turn));
        Drive d;
        d.vehicle->coastDeceleration = 0;  // the speed holds while it turns
        if (c.speed > 0) {
            d.vehicle->topSpeed = c.speed;
            d.pedals(true, false);
            d.steps(250);
        } else if (c.speed < 0) {
            d.pedals(false, true);
            d.steps(100);
        }
        ASSERT_NEAR(d.vehicle->speed(), c.speed, 1e-4f);
        d.pedals(false, false, c.turn);
        d.steps(25);  // half a second
        float yaw = d.vehicle->yaw() > 180 ? d.vehicle->yaw() - 360 : d.vehicle->yaw();
        EXPECT_NEAR(yaw, c.yawPerSecond * 0.5f, 0.01f);
        // The body faces where it drives: turning right takes it towards +x when going forward.
        Vec3 fwd = d.car->transform().forward();
        EXPECT_NEAR(fwd.x, std::sin(d.vehicle->yaw() * 3.14159265f / 180), 1e-4f);
        // Forward with the wheel right heads right; backing with it right swings the tail right:
        // both move towards +x.
        if (c.speed != 0 && c.turn > 0) {
            EXPECT_GT(d.pos().x, 0);
        }
    }
}

TEST(ArcadeVehicle, ASolidStopsItAtItsFaceWithOneEnterPerNewContact) {
    Drive d;
    Object& wall = d.box("Wall", {0, 0.5f, 20}, {10, 2, 1}, false);
    d.pedals(true, false);
    d.steps(200);  // would pass z = 30 without the wall
    EXPECT_EQ(d.vehicle->speed(), 0);
    EXPECT_NEAR(d.pos().z, 20 - 0.5f - 2, 0.02f);  // the car's front at the wall's face
    EXPECT_EQ(contacts(*d.car).collisions, 1);     // pressing on keeps the one contact
    EXPECT_EQ(contacts(wall).collisions, 1);
    EXPECT_EQ(contacts(*d.car).enters, 1);  // the car's trigger reaches the wall too: one trigger contact
    // Backing off and driving in again is a new contact.
    d.pedals(false, true);
    d.steps(50);
    EXPECT_LT(d.pos().z, 17);
    d.pedals(true, false);
    d.steps(100);
    EXPECT_EQ(contacts(*d.car).collisions, 2);
    EXPECT_EQ(d.vehicle->speed(), 0);
    EXPECT_LT(d.pos().z, 17.6f);
}

TEST(ArcadeVehicle, ItsSolidAndTriggerMeetAZoneAsOneContact) {
    Drive d;
    Object& zone = d.box("Coin", {0, 0.5f, 6}, {1, 1, 1}, true);
    d.pedals(true, false);
    d.steps(100);  // through and well past
    EXPECT_GT(d.pos().z, 10);
    EXPECT_EQ(contacts(*d.car).enters, 1);
    EXPECT_EQ(contacts(*d.car).exits, 1);
    EXPECT_EQ(contacts(zone).enters, 1);
    EXPECT_EQ(contacts(zone).exits, 1);
    EXPECT_EQ(contacts(*d.car).collisions, 0);
}

TEST(ArcadeVehicle, TheLastInputSourceDrivesAndNothingRunsAtTimeScaleZero) {
    Engine engine;
    ScriptedInput *first = nullptr, *second = nullptr;
    ArcadeVehicle* vehicle = nullptr;
    engine.building([&] {
        Object& car = engine.createObject("Car");
        car.addComponent<Rigidbody>();
        first = &car.addComponent<ScriptedInput>();
        vehicle = &car.addComponent<ArcadeVehicle>();
        second = &car.addComponent<ScriptedInput>();  // collected too: all of the object's sources
    });
    ASSERT_EQ(vehicle->inputSourceCount(), 2u);
    first->next = {true, false, 0};
    second->next = {false, true, 0};
    for (int i = 0; i < 10; ++i) engine.frame(0.02);
    EXPECT_EQ(first->asked, second->asked);
    EXPECT_LT(vehicle->speed(), 0);  // the brake of the last one
    EXPECT_TRUE(vehicle->lastInput().brake);

    engine.setTimeScale(0);
    int asked = second->asked;
    Vec3 at = vehicle->transform().position();
    for (int i = 0; i < 30; ++i) engine.frame(1.0 / 30);
    EXPECT_EQ(second->asked, asked);
    EXPECT_EQ(vehicle->transform().position(), at);

    // A source removed since creation is no longer asked.
    engine.setTimeScale(1);
    engine.destroy(*second);
    engine.frame(0.02);
    int before = first->asked;
    engine.frame(0.02);
    EXPECT_EQ(first->asked, before + 1);
    EXPECT_FALSE(vehicle->lastInput().brake);
}
