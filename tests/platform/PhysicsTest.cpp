// Contacts: which pairs report what, per-object-pair counting, step timing, layers, shapes,
// hiding and destroying, callbacks that change the world, and a steady step that allocates nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Rigidbody.h"
#include "support/AllocationCounter.h"

namespace {

// Counts the contact callbacks of its object and keeps them in order ("enter Coin").
class Recorder : public Component {
public:
    int enters = 0, stays = 0, exits = 0, collisions = 0;
    std::vector<std::string> log;
    std::vector<Collision> hits;
    std::function<void(Collider&)> onEnter;  // an action a test gives it

protected:
    void onTriggerEnter(Collider& other) override {
        ++enters;
        log.push_back("enter " + other.name());
        if (onEnter) onEnter(other);
    }
    void onTriggerStay(Collider& other) override {
        ++stays;
        log.push_back("stay " + other.name());
    }
    void onTriggerExit(Collider& other) override {
        ++exits;
        log.push_back("exit " + other.name());
    }
    void onCollisionEnter(const Collision& c) override {
        ++collisions;
        log.push_back("collision " + c.object().name());
        hits.push_back(c);
    }
};

// Moves its object at a steady world velocity, once per physics step.
class Mover : public Component {
public:
    Vec3 velocity;

protected:
    void onFixedUpdate() override { transform().translate(velocity * engine().time().deltaTime); }
};

enum class Parts { Solid, Trigger, SolidAndTrigger, SolidSphere };
enum class Body { None, Kinematic };

Recorder& rec(Object& o) { return *o.getComponent<Recorder>(); }

// The smallest world that shows a contact rule: an engine and helpers to fill it.
struct World {
    Engine engine;

    Object& make(const std::string& name, Vec3 position, Parts parts, Body body = Body::None,
                 Vec3 size = Vec3::one()) {
        Object& o = engine.createObject(name);
        o.transform().setPosition(position);
        o.addComponent<Recorder>();
        if (body == Body::Kinematic) o.addComponent<Rigidbody>().isKinematic = true;
        switch (parts) {
            case Parts::Solid:
                o.addComponent<BoxCollider>(size);
                break;
            case Parts::Trigger:
                o.addComponent<BoxCollider>(size).isTrigger = true;
                break;
            case Parts::SolidAndTrigger:
                o.addComponent<BoxCollider>(size);
                o.addComponent<BoxCollider>(size * 1.5f).isTrigger = true;
                break;
            case Parts::SolidSphere:
                o.addComponent<SphereCollider>(size.x * 0.5f);
                break;
        }
        return o;
    }
    Physics& physics() { return engine.physics(); }
    void frames(int n, double dt = 1.0 / 30) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
};

// --- which pairs report what --------------------------------------------------------------

TEST(Physics, ContactKindsReportOnceToBothSides) {
    struct Case {
        const char* what;
        Parts mover;
        Body moverBody;
        Parts target;
        Body targetBody;
        int enters, collisions;  // the same on both sides; every trigger enter has its exit
    } cases[] = {
        {"solid body through a trigger", Parts::Solid, Body::Kinematic, Parts::Trigger, Body::None, 1, 0},
        {"trigger body through a solid", Parts::Trigger, Body::Kinematic, Parts::Solid, Body::None, 1, 0},
        {"trigger body through a trigger", Parts::Trigger, Body::Kinematic, Parts::Trigger, Body::None, 1, 0},
        {"solid body into a solid", Parts::Solid, Body::Kinematic, Parts::Solid, Body::None, 0, 1},
        {"solid+trigger body through a coin", Parts::SolidAndTrigger, Body::Kinematic, Parts::Trigger,
         Body::None, 1, 0},
        {"solid+trigger body into an obstacle", Parts::SolidAndTrigger, Body::Kinematic, Parts::Solid,
         Body::None, 1, 1},
        {"sphere body through a trigger", Parts::SolidSphere, Body::Kinematic, Parts::Trigger, Body::None, 1,
         0},
        {"static trigger sweeping a body", Parts::Trigger, Body::None, Parts::Solid, Body::Kinematic, 1, 0},
        {"no body on either side", Parts::Trigger, Body::None, Parts::Solid, Body::None, 0, 0},
        {"two kinematic solids", Parts::Solid, Body::Kinematic, Parts::Solid, Body::Kinematic, 0, 1},
    };
    for (const Case& c : cases) {
        World w;
        Object& mover = w.make("Mover", {0, 0, -5}, c.mover, c.moverBody);
        mover.addComponent<Mover>().velocity = {0, 0, 20};
        Object& target = w.make("Target", {0, 0, 5}, c.target, c.targetBody);
        w.frames(30);  // one second: the mover ends at z = 15, well past the target
        for (Object* o : {&mover, &target}) {
            Recorder& r = rec(*o);
            SCOPED_TRACE(std::string(c.what) + ", seen by " + o->name());
            EXPECT_EQ(r.enters, c.enters);
            EXPECT_EQ(r.exits, c.enters);
            EXPECT_EQ(r.collisions, c.collisions);
            EXPECT_EQ(r.stays > 0, c.enters > 0);
        }
        EXPECT_EQ(rec(target).stays, rec(mover).stays) << c.what;
        EXPECT_EQ(w.physics().contactCount(), 0u) << c.what;
    }
}

TEST(Physics, StayRunsOnEveryPhysicsStepOfScaledTime) {
    struct Case {
        float timeScale;
        int steps;  // in 30 frames at 30 fps
    } cases[] = {{1, 50}, {0.5f, 25}, {2, 100}, {0, 0}};
    for (const Case& c : cases) {
        World w;
        Object& car = w.make("Car", {}, Parts::Solid, Body::Kinematic);
        Object& zone = w.make("Zone", {}, Parts::Trigger);
        w.engine.setTimeScale(c.timeScale);
        w.frames(30);
        SCOPED_TRACE(c.timeScale);
        EXPECT_EQ(w.physics().steps(), uint64_t(c.steps));
        EXPECT_EQ(rec(car).stays, c.steps);
        EXPECT_EQ(rec(zone).stays, c.steps);
        EXPECT_EQ(rec(car).enters, c.steps > 0 ? 1 : 0);
        // Freezing and resuming time neither ends nor restarts the contact.
        w.engine.setTimeScale(0);
        w.frames(10);
        EXPECT_EQ(rec(car).stays, c.steps);
        w.engine.setTimeScale(1);
        w.frames(3);
        EXPECT_EQ(rec(car).enters, 1);
        EXPECT_EQ(rec(car).exits, 0);
        EXPECT_EQ(rec(car).stays, c.steps + 5);  // 0.1 s: 5 steps
    }
}

TEST(Physics, OneStepReportsEntersThenStaysThenExits) {
    // A short car crosses from one road segment's trigger into the next within one step.
    World w;
    Object& car = w.make("Car", {0, 0, 9.5f}, Parts::Solid, Body::Kinematic, {1, 1, 0.2f});
    w.make("SegA", {0, 0, 5}, Parts::Trigger, Body::None, {4, 4, 10});
    w.make("SegB", {0, 0, 15}, Parts::Trigger, Body::None, {4, 4, 10});
    w.frames(1, 0.02);  // one step per frame
    EXPECT_EQ(rec(car).log, (std::vector<std::string>{"enter SegA", "stay SegA"}));
    rec(car).log.clear();
    car.transform().setPosition({0, 0, 10.3f});  // set directly: re-tested at the next step
    w.frames(1, 0.02);
    EXPECT_EQ(rec(car).log, (std::vector<std::string>{"enter SegB", "stay SegB", "exit SegA"}));
}

TEST(Physics, TeleportsAreTestedAtTheNextStep) {
    // Either side may be the one set somewhere directly: the car, or a road segment moved to the front.
    for (bool moveZone : {false, true}) {
        World w;
        Object& car = w.make("Car", {0, 0, 0}, Parts::Solid, Body::Kinematic);
        Object& zone = w.make("Zone", {0, 0, 500}, Parts::Trigger);
        Object& moved = moveZone ? zone : car;
        Vec3 home = moved.transform().position();
        w.frames(2);
        EXPECT_EQ(rec(car).enters, 0);
        moved.transform().setPosition(moveZone ? Vec3{0, 0, 0} : Vec3{0, 0, 500});
        w.frames(1);
        EXPECT_EQ(rec(car).enters, 1) << "moveZone " << moveZone;
        moved.transform().setPosition(home);
        w.frames(1);
        EXPECT_EQ(rec(car).exits, 1) << "moveZone " << moveZone;
        EXPECT_EQ(rec(zone).exits, 1) << "moveZone " << moveZone;
    }
}

TEST(Physics, EveryEnabledComponentOfBothObjectsHearsIt) {
    World w;
    Object& car = w.make("Car", {}, Parts::Solid, Body::Kinematic);
    Recorder& second = car.addComponent<Recorder>();
    Recorder& off = car.addComponent<Recorder>();
    w.frames(1);
    off.setEnabled(false);
    Object& coin = w.make("Coin", {}, Parts::Trigger);
    w.frames(1);
    EXPECT_EQ(rec(car).enters, 1);
    EXPECT_EQ(second.enters, 1);
    EXPECT_EQ(off.enters, 0);
    EXPECT_EQ(rec(coin).log.front(), "enter Car");
}

// --- bodies ------------------------------------------------------------------------------

TEST(Physics, KinematicCarHittingAnObstacleIsToldAndNotPushed) {
    World w;
    Object& car = w.make("Car", {0, 0.5f, 0}, Parts::Solid, Body::Kinematic, {1, 1, 2});
    car.addComponent<Mover>().velocity = {0, 0, 40};
    Object& wall = w.make("Wall", {0, 0.5f, 10}, Parts::Solid, Body::None, {4, 2, 1});
    wall.setTag("Obstruction");
    w.frames(30);
    ASSERT_EQ(rec(car).collisions, 1);
    ASSERT_EQ(rec(wall).collisions, 1);
    const Collision& seenByCar = rec(car).hits[0];
    EXPECT_TRUE(seenByCar.object().compareTag("Obstruction"));
    EXPECT_EQ(seenByCar.rigidbody(), nullptr);
    EXPECT_NEAR(seenByCar.relativeVelocity.z, -40, 1e-2);
    EXPECT_NEAR(seenByCar.normal.z, 1, 1e-5);
    EXPECT_GT(seenByCar.point.z, 9.4f);  // inside both boxes
    EXPECT_LT(seenByCar.point.z, 10.6f);
    const Collision& seenByWall = rec(wall).hits[0];
    EXPECT_EQ(&seenByWall.object(), &car);
    EXPECT_EQ(seenByWall.rigidbody(), car.getComponent<Rigidbody>());
    EXPECT_NEAR(seenByWall.relativeVelocity.z, 40, 1e-2);
    // No push-back: the car went straight through, 50 steps of 0.8.
    EXPECT_NEAR(car.transform().position().z, 40, 1e-3);
}

TEST(Physics, ForceActsForOneStep) {
    // Velocity gains F / m × 0.02 s once.
    World w;
    Object& shot = w.engine.createObject("Shot");
    Rigidbody& body = shot.addComponent<Rigidbody>();
    body.mass = 2;
    shot.addComponent<SphereCollider>(0.1f);
    w.frames(1);
    float z0 = shot.transform().position().z;
    body.addForce({0, 0, 700});
    w.frames(1);  // two steps: the time reaches 0.0667 s
    EXPECT_NEAR(body.velocity.z, 7, 1e-4);
    EXPECT_NEAR(shot.transform().position().z - z0, 2 * 7 * 0.02f, 1e-4);

    // A body without mass takes no force and says so.
    body.mass = 0;
    body.addForce({0, 0, 1});
    EXPECT_EQ(body.pendingForce(), Vec3{});
    EXPECT_EQ(w.engine.recordLog().count("error"), 1u);
}

TEST(Physics, RelativeForceActsAlongTheBodysOwnAxesForOneStep) {
    // A shell fired along a turned muzzle leaves at force × 0.02 / mass along its own forward,
    // starting at the first step after its body starts, and keeps that speed with gravity off.
    struct Case {
        float mass, yaw, pitch;
    } cases[] = {{1, 0, 0}, {1, 90, 0}, {2, 320, 0}, {0.5f, 30, 345}};
    for (auto c : cases) {
        World w;
        Object& shot = w.engine.createObject("Shell");
        shot.transform().setEulerAngles({c.pitch, c.yaw, 0});
        Rigidbody& body = shot.addComponent<Rigidbody>();
        body.mass = c.mass;
        shot.addComponent<SphereCollider>(0.2f);
        body.addRelativeForce({0, 0, 700});  // before its first frame: waits for the first step
        w.frames(1);                         // start, then one step (0.033 s)
        const Vec3 along = shot.transform().forward() * (700 * 0.02f / c.mass);
        EXPECT_NEAR(distance(body.velocity, along), 0, 1e-3) << "mass " << c.mass << " yaw " << c.yaw;
        EXPECT_NEAR(distance(shot.transform().position(), along * 0.02f), 0, 1e-3) << "yaw " << c.yaw;
        w.frames(3);
        EXPECT_NEAR(distance(body.velocity, along), 0, 1e-3) << "no force after the first step";
    }
}

TEST(Physics, DynamicBodyFallsAndRestsOnTheGround) {
    // One collision, then it rests on top without sinking or bouncing.
    World w;
    Object& ball = w.make("Ball", {0, 3, 0}, Parts::SolidSphere);
    Rigidbody& rb = ball.addComponent<Rigidbody>();
    rb.useGravity = true;
    Object& ground = w.make("Ground", {0, -0.5f, 0}, Parts::Solid, Body::None, {20, 1, 20});
    w.frames(90);
    EXPECT_EQ(rec(ball).collisions, 1);
    EXPECT_EQ(rec(ground).collisions, 1);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(rb.velocity.y, 0, 0.25f);
}

TEST(Physics, ABodyPushedOutIsPushedAgainWhenItMovesBackToTheSameSpot) {
    // A car pressing on a wall at a steady velocity returns each step to where the last step
    // found it; that pose must still count as a move into the wall.
    World w;
    Object& car = w.make("Car", {0, 0, 0}, Parts::Solid, Body::None, {1, 1, 1});
    Rigidbody& rb = car.addComponent<Rigidbody>();
    w.make("Wall", {0, 0, 3}, Parts::Solid, Body::None, {4, 4, 1});
    w.frames(1, 0.02);
    car.transform().setPosition({0, 0, 1.95f});
    for (float speed : {5.0f, 0.2f}) {
        for (int i = 0; i < 30; ++i) {
            rb.velocity = {0, 0, speed};  // set again before every step, as a vehicle does
            w.frames(1, 0.02);
            ASSERT_EQ(rb.velocity, Vec3{}) << "speed " << speed << " step " << i;
        }
        EXPECT_NEAR(car.transform().position().z, 2, 0.01f);
    }
    EXPECT_EQ(rec(car).collisions, 1);
}

// --- layers ------------------------------------------------------------------------------

TEST(Physics, IgnoredLayerPairsGiveNothing) {
    World w;
    w.physics().ignoreLayerCollision(6, 3);
    struct Case {
        int carLayer, otherLayer;
        bool reports;
    } cases[] = {{6, 3, false}, {3, 6, false}, {6, 4, true}, {3, 3, true}, {6, 6, true}, {40, 3, true}};
    for (const Case& c : cases) {
        Object& car = w.make("Car", {}, Parts::SolidAndTrigger, Body::Kinematic);
        Object& block = w.make("Block", {}, Parts::Solid);
        car.setLayer(c.carLayer);
        block.setLayer(c.otherLayer);
        w.frames(1);
        SCOPED_TRACE(std::to_string(c.carLayer) + " vs " + std::to_string(c.otherLayer));
        EXPECT_EQ(rec(car).enters, c.reports ? 1 : 0);
        EXPECT_EQ(rec(car).collisions, c.reports ? 1 : 0);
        EXPECT_EQ(rec(block).collisions, c.reports ? 1 : 0);
        w.engine.destroy(car);
        w.engine.destroy(block);
    }
    EXPECT_TRUE(w.physics().getIgnoreLayerCollision(3, 6));
    EXPECT_FALSE(w.physics().getIgnoreLayerCollision(3, 4));
    // A bad layer is reported and changes nothing.
    w.physics().ignoreLayerCollision(40, 3);
    w.physics().ignoreLayerCollision(3, -1);
    EXPECT_EQ(w.engine.recordLog().count("error"), 2u);
    EXPECT_FALSE(w.physics().getIgnoreLayerCollision(40, 3));
}

TEST(Physics, LayerSwitchOutlivesSceneLoadsAndActsWhileTouching) {
    World w;
    auto road = [](Engine& e) {
        Object& car = e.createObject("Car");
        car.setLayer(6);
        car.addComponent<Recorder>();
        car.addComponent<Rigidbody>().isKinematic = true;
        car.addComponent<BoxCollider>().isTrigger = true;
        Object& block = e.createObject("Block");
        block.setLayer(3);
        block.addComponent<BoxCollider>();
    };
    w.engine.addScene("Road", road);
    w.engine.addScene("Other", road);
    w.physics().ignoreLayerCollision(6, 3);
    w.engine.loadScene("Road");
    w.frames(2);
    w.engine.loadScene("Other");
    w.frames(2);
    Recorder& car = rec(*w.engine.find("Car"));
    EXPECT_TRUE(w.physics().getIgnoreLayerCollision(6, 3));
    EXPECT_EQ(car.enters, 0);
    // Switched on while they overlap: an enter at the next step; off again: an exit.
    w.physics().ignoreLayerCollision(6, 3, false);
    w.frames(1);
    EXPECT_EQ(car.enters, 1);
    w.physics().ignoreLayerCollision(6, 3, true);
    w.frames(1);
    EXPECT_EQ(car.exits, 1);
}

// --- leaving the world ---------------------------------------------------------------------

TEST(Physics, HidingDisablingOrDestroyingEndsContactsWithoutExit) {
    enum class Act {
        HideCar,
        HideCoin,
        DisableCarCollider,
        DisableCoinCollider,
        DestroyCoin,
        DestroyCoinCollider
    };
    struct Case {
        const char* what;
        Act act;
        bool canUndo;
    } cases[] = {
        {"hide the car", Act::HideCar, true},
        {"hide the coin", Act::HideCoin, true},
        {"disable the car's collider", Act::DisableCarCollider, true},
        {"disable the coin's collider", Act::DisableCoinCollider, true},
        {"destroy the coin", Act::DestroyCoin, false},
        {"destroy the coin's collider", Act::DestroyCoinCollider, false},
    };
    for (const Case& c : cases) {
        World w;
        Object& car = w.make("Car", {}, Parts::Solid, Body::Kinematic);
        Object& coin = w.make("Coin", {}, Parts::Trigger);
        w.frames(3);
        auto toggle = [&](bool on) {
            switch (c.act) {
                case Act::HideCar:
                    car.setActive(on);
                    break;
                case Act::HideCoin:
                    coin.setActive(on);
                    break;
                case Act::DisableCarCollider:
                    car.getComponent<BoxCollider>()->setEnabled(on);
                    break;
                case Act::DisableCoinCollider:
                    coin.getComponent<BoxCollider>()->setEnabled(on);
                    break;
                case Act::DestroyCoin:
                    w.engine.destroy(coin);
                    break;
                case Act::DestroyCoinCollider:
                    w.engine.destroy(*coin.getComponent<BoxCollider>());
                    break;
            }
        };
        SCOPED_TRACE(c.what);
        int staysBefore = rec(car).stays;
        toggle(false);
        w.frames(3);
        EXPECT_EQ(rec(car).exits, 0);
        EXPECT_EQ(rec(car).stays, staysBefore);
        EXPECT_EQ(w.physics().contactCount(), 0u);
        if (!c.canUndo) continue;
        EXPECT_EQ(rec(coin).exits, 0);
        toggle(true);
        w.frames(1);
        EXPECT_EQ(rec(car).enters, 2);  // back inside: a new enter
        EXPECT_EQ(rec(coin).enters, 2);
    }
}

TEST(Physics, ContactOfTwoCollidersOutlivesLosingOne) {
    // The car's solid box and trigger both touch the coin: one contact. Switching either collider
    // off keeps it going on the other; driving away then ends it with its one exit, also when the
    // car drives away before the next step.
    for (int off : {0, 1})
        for (bool atOnce : {false, true}) {
            World w;
            Object& car = w.make("Car", {}, Parts::SolidAndTrigger, Body::Kinematic);
            Object& coin = w.make("Coin", {}, Parts::Trigger);
            w.frames(1, 0.02);
            car.getComponents<BoxCollider>()[size_t(off)]->setEnabled(false);
            if (!atOnce) w.frames(1, 0.02);
            car.transform().setPosition({0, 0, 50});
            w.frames(1, 0.02);
            SCOPED_TRACE(std::to_string(off) + (atOnce ? " at once" : " a step later"));
            EXPECT_EQ(rec(car).enters, 1);
            EXPECT_EQ(rec(car).exits, 1);
            EXPECT_EQ(rec(coin).exits, 1);
            EXPECT_EQ(rec(car).stays, atOnce ? 1 : 2);
        }
}

TEST(Physics, CallbacksMayHideOrDestroyEitherSide) {
    // Whichever object is told first may remove the coin: the other side of that event is still
    // told unless it is the coin and was hidden by then, and nothing else follows for the coin.
    enum class Act { CoinDestroysItself, CarDestroysCoin, CoinHidesItself, CarHidesCoin };
    struct Case {
        Act act;
        bool coinFirst;  // created, and so told, first
        int coinEnters;
    } cases[] = {
        {Act::CoinDestroysItself, true, 1}, {Act::CoinDestroysItself, false, 1},
        {Act::CarDestroysCoin, true, 1},    {Act::CarDestroysCoin, false, 1},
        {Act::CoinHidesItself, true, 1},    {Act::CoinHidesItself, false, 1},
        {Act::CarHidesCoin, true, 1},       {Act::CarHidesCoin, false, 0},
    };
    for (const Case& c : cases) {
        World w;
        Object* car = nullptr;
        Object* coin = nullptr;
        for (int i = 0; i < 2; ++i) {
            if ((i == 0) == c.coinFirst)
                coin = &w.make("Coin", {}, Parts::Trigger);
            else
                car = &w.make("Car", {}, Parts::SolidAndTrigger, Body::Kinematic);
        }
        // A second coin touched in the same steps is unaffected.
        Object& other = w.make("Other", {0.2f, 0, 0}, Parts::Trigger);
        int coinHeard = 0;  // the coin's recorder goes with the coin; count here
        rec(*coin).onEnter = [&, act = c.act](Collider&) {
            ++coinHeard;
            if (act == Act::CoinDestroysItself) w.engine.destroy(*coin);
            if (act == Act::CoinHidesItself) coin->setActive(false);
        };
        rec(*car).onEnter = [&, act = c.act](Collider& o) {
            if (o.name() != "Coin") return;
            if (act == Act::CarDestroysCoin) w.engine.destroy(o.object());
            if (act == Act::CarHidesCoin) o.object().setActive(false);
        };
        w.frames(5);
        SCOPED_TRACE(int(c.act) * 2 + c.coinFirst);
        EXPECT_EQ(coinHeard, c.coinEnters);
        EXPECT_EQ(rec(*car).enters, 2);  // the coin and the other coin
        EXPECT_EQ(rec(*car).exits, 0);
        EXPECT_EQ(rec(*car).stays, rec(other).stays);  // only the other coin stays
        EXPECT_EQ(uint64_t(rec(other).stays), w.physics().steps());
        bool destroyed = c.act == Act::CoinDestroysItself || c.act == Act::CarDestroysCoin;
        if (destroyed)
            EXPECT_EQ(w.engine.find("Coin", true), nullptr);
        else
            EXPECT_EQ(rec(*coin).stays + rec(*coin).exits, 0);
    }
}

TEST(Physics, DestroyingAParentEndsItsChildrensContactsAtOnce) {
    // A road segment destroyed from a callback takes its coin's contact with it, also in the
    // further steps of the same frame.
    World w;
    Object& car = w.make("Car", {}, Parts::Solid, Body::Kinematic);
    Object& segment = w.engine.createObject("Segment");
    Object& coin = w.engine.createObject("Coin", &segment);
    coin.addComponent<BoxCollider>().isTrigger = true;
    rec(car).onEnter = [&](Collider&) { w.engine.destroy(segment); };
    w.frames(1, 0.06);  // three steps in one frame
    EXPECT_EQ(rec(car).enters, 1);
    EXPECT_EQ(rec(car).stays, 0);
    EXPECT_EQ(rec(car).exits, 0);
    EXPECT_EQ(w.physics().contactCount(), 0u);
}

// --- shapes and the grid --------------------------------------------------------------------

TEST(Physics, ShapesFollowRotationScaleAndCentre) {
    const Quat yaw45 = Quat::euler(0, 45, 0);
    const Quat tip30 = Quat::euler(30, 0, 0);
    auto box = [](Vec3 euler, Vec3 size, Vec3 centre = {}) {
        return [=](Engine& e) {
            Object& o = e.createObject("T");
            o.transform().setEulerAngles(euler);
            o.addComponent<BoxCollider>(size, centre).isTrigger = true;
        };
    };
    auto scaled = [](Vec3 parentScale, bool sphere) {
        return [=](Engine& e) {
            Object& p = e.createObject("P");
            p.transform().setLocalScale(parentScale);
            Object& o = e.createObject("T", &p);
            if (sphere)
                o.addComponent<SphereCollider>(1.0f).isTrigger = true;
            else
                o.addComponent<BoxCollider>().isTrigger = true;
        };
    };
    struct Case {
        const char* what;
        std::function<void(Engine&)> build;  // a static trigger at the origin
        Vec3 probe;                          // where a small body is put
        bool touching;
        bool boxProbe = false;  // a 0.2 cube instead of a sphere of radius 0.1
    } cases[] = {
        {"long box turned 90: along z", box({0, 90, 0}, {4, 1, 1}), {0, 0, 1.5f}, true},
        {"long box turned 90: not along x", box({0, 90, 0}, {4, 1, 1}), {1.5f, 0, 0}, false},
        {"thin box turned 45: along it", box({0, 45, 0}, {4, 1, 0.2f}), yaw45 * Vec3{1.5f, 0, 0}, true},
        {"thin box turned 45: in its bounds, off the box", box({0, 45, 0}, {4, 1, 0.2f}),
         yaw45 * Vec3{0, 0, 1}, false},
        {"box with its centre moved: at the centre", box({}, Vec3::one(), {0, 0, 5}), {0, 0, 5}, true},
        {"box with its centre moved: at the object", box({}, Vec3::one(), {0, 0, 5}), {0, 0, 0}, false},
        {"sphere on a box corner, just on", box({}, {2, 2, 2}), {1.065f, 1.065f, 0}, true},
        {"sphere on a box corner, just off", box({}, {2, 2, 2}), {1.075f, 1.075f, 0}, false},
        {"box under a parent scaled 2: inside", scaled({2, 2, 2}, false), {0.95f, 0, 0}, true},
        {"box under a parent scaled 2: outside", scaled({2, 2, 2}, false), {1.2f, 0, 0}, false},
        {"sphere takes its largest scale", scaled({1, 3, 1}, true), {2.5f, 0, 0}, true},
        {"sphere: off its scaled radius", scaled({1, 3, 1}, true), {0, 3.2f, 0}, false},
        {"cube, long box turned 90: along z", box({0, 90, 0}, {4, 1, 1}), {0, 0, 1.5f}, true, true},
        {"cube, long box turned 90: not along x", box({0, 90, 0}, {4, 1, 1}), {1.5f, 0, 0}, false, true},
        {"cube, thin box turned 45: along it", box({0, 45, 0}, {4, 1, 0.2f}), yaw45 * Vec3{1.5f, 0, 0}, true,
         true},
        {"cube, thin box turned 45: in its bounds, off the box", box({0, 45, 0}, {4, 1, 0.2f}),
         yaw45 * Vec3{0, 0, 1}, false, true},
        {"cube, box tipped 30 about x: into its top face", box({30, 0, 0}, {2, 2, 2}),
         tip30 * Vec3{0, 1.1f, 0}, true, true},
        {"cube, box tipped 30 about x: in its bounds, over the face", box({30, 0, 0}, {2, 2, 2}),
         tip30 * Vec3{0, 1.25f, 0}, false, true},
    };
    for (const Case& c : cases) {
        World w;
        c.build(w.engine);
        Object& probe = w.make("Probe", c.probe, c.boxProbe ? Parts::Solid : Parts::SolidSphere,
                               Body::Kinematic, {0.2f, 0.2f, 0.2f});
        w.frames(1);
        EXPECT_EQ(rec(probe).enters, c.touching ? 1 : 0) << c.what;
    }
    // Faces that only meet do not touch.
    World w;
    w.make("T", {}, Parts::Trigger, Body::None, {2, 2, 2});
    Object& probe = w.make("Probe", {2, 0, 0}, Parts::Solid, Body::Kinematic, {2, 2, 2});
    w.frames(1);
    EXPECT_EQ(rec(probe).enters, 0);
}

TEST(Physics, LongDriveThroughLargeAndSmallTriggers) {
    // Across many grid cells and through zero: a ground trigger too large for the grid, a lane
    // trigger over several cells, a coin every 10 units and one off the road.
    World w;
    Object& car = w.make("Car", {0, 0.5f, -45}, Parts::SolidAndTrigger, Body::Kinematic, {1, 1, 2});
    car.addComponent<Mover>().velocity = {0, 0, 40};
    Object& ground = w.make("Ground", {0, 0, 0}, Parts::Trigger, Body::None, {1000, 2, 1000});
    Object& lane = w.make("Lane", {0, 0, 0}, Parts::Trigger, Body::None, {4, 4, 200});
    std::vector<Object*> coins;
    for (int i = 0; i < 8; ++i)
        coins.push_back(&w.make("Coin", {0, 0.5f, -40.0f + 10.0f * float(i)}, Parts::Trigger));
    Object& far = w.make("FarCoin", {30, 0.5f, 0}, Parts::Trigger);
    w.frames(60);  // two seconds: z from -45 to 35
    EXPECT_EQ(rec(ground).enters, 1);
    EXPECT_EQ(rec(ground).exits, 0);
    EXPECT_EQ(rec(ground).stays, 100);
    EXPECT_EQ(rec(lane).enters, 1);
    EXPECT_EQ(rec(lane).exits, 0);
    for (Object* c : coins) {
        EXPECT_EQ(rec(*c).enters, 1) << c->transform().position().z;
        EXPECT_EQ(rec(*c).exits, 1) << c->transform().position().z;
    }
    EXPECT_EQ(rec(far).enters, 0);
    EXPECT_EQ(rec(car).enters, 10);
    EXPECT_EQ(rec(car).exits, 8);
}

// A collider under parents is tested again whenever anything up its chain changes, however it
// changes, and keeps its contacts when only something beside it does. (Colliders whose chain is
// left alone are not recomputed, so each kind of change must be noticed.)
TEST(Physics, ChildCollidersFollowEveryChangeUpTheirChain) {
    struct Chain {
        Object &top, &middle, &coin, &sibling, &elsewhere;
    };
    const struct {
        const char* what;
        std::function<void(Chain&)> change;
        int exits;  // the coin starts on the car; 1 when the change takes it away
    } cases[] = {
        {"the root moved",
         [](Chain& p) {
             p.top.transform().setPosition({0, 0, 50});
         },
         1},
        {"the parent moved",
         [](Chain& p) {
             p.middle.transform().setLocalPosition({-10, 0, 50});
         },
         1},
        {"the parent turned",
         [](Chain& p) {
             p.middle.transform().setLocalEulerAngles({0, 180, 0});
         },
         1},
        {"the parent scaled",
         [](Chain& p) {
             p.middle.transform().setLocalScale({3, 3, 3});
         },
         1},
        {"the coin moved to another parent",
         [](Chain& p) { p.coin.transform().setParent(&p.elsewhere.transform(), false); }, 1},
        {"only a sibling moved",
         [](Chain& p) {
             p.sibling.transform().setLocalPosition({0, 0, 50});
         },
         0},
        {"the root set to where it was",
         [](Chain& p) {
             p.top.transform().setPosition({0, 0, 0});
         },
         0},
        {"the coin kept its place under a new parent, which then moved",
         [](Chain& p) {
             Object& holder = p.coin.engine().createObject("Holder");
             p.coin.transform().setParent(&holder.transform(), true);
             p.coin.engine().frame(1.0 / 30);
             holder.transform().setPosition({0, 0, 50});
         },
         1},
        {"the coin went to a layer switched off against the car",
         [](Chain& p) {
             p.coin.engine().physics().ignoreLayerCollision(5, 0);
             p.coin.engine().frame(1.0 / 30);
             p.coin.setLayer(5);
         },
         1},
    };
    for (const auto& c : cases) {
        World w;
        w.make("Car", {0, 0, 0}, Parts::Solid, Body::Kinematic);
        Object& top = w.engine.createObject("Top");
        Object& middle = w.engine.createObject("Middle", &top);
        middle.transform().setLocalPosition({-10, 0, 0});
        Object& coin = w.engine.createObject("Coin", &middle);
        coin.transform().setLocalPosition({10, 0, 0});  // on the car
        coin.addComponent<Recorder>();
        coin.addComponent<BoxCollider>().isTrigger = true;
        Object& sibling = w.engine.createObject("Sibling", &top);
        sibling.addComponent<BoxCollider>().isTrigger = true;
        Object& elsewhere = w.engine.createObject("Elsewhere");
        elsewhere.transform().setPosition({0, 0, 50});
        w.frames(2);
        ASSERT_EQ(rec(coin).enters, 1) << c.what;
        Chain parts{top, middle, coin, sibling, elsewhere};
        c.change(parts);
        w.frames(2);
        EXPECT_EQ(rec(coin).exits, c.exits) << c.what;
        EXPECT_EQ(rec(coin).enters, 1) << c.what;
    }
}

TEST(Physics, SteadyStepAllocatesNothing) {
    // 450 static boxes along a road (a third of them triggers), 50 kinematic cars looping over it.
    World w;
    for (int i = 0; i < 450; ++i) {
        Object& o = w.engine.createObject("S");
        o.transform().setPosition({float(i % 9) * 3 - 12, 0, float(i / 9) * 4});
        o.addComponent<BoxCollider>().isTrigger = i % 3 == 0;
    }
    std::vector<Transform*> cars;
    for (int i = 0; i < 50; ++i) {
        Object& o = w.engine.createObject("Car");
        o.addComponent<Rigidbody>().isKinematic = true;
        o.addComponent<BoxCollider>(Vec3{1, 1, 2});
        cars.push_back(&o.transform());
    }
    w.frames(1);
    auto step = [&](int s) {
        for (size_t i = 0; i < cars.size(); ++i)
            cars[i]->setPosition({float(i % 9) * 3 - 12, 0, float((int(i) * 37 + s * 4) % 1000) * 0.2f});
        w.physics().fixedStep(w.engine);
    };
    for (int s = 0; s < 300; ++s) step(s);  // more than one loop: every vector has reached its size
    EXPECT_GT(w.physics().contactCount(), 0u);
    CountAllocations allocations;
    for (int s = 300; s < 800; ++s) step(s);
    EXPECT_EQ(allocations.count(), 0);
}

}  // namespace

// A static trigger that turns in place (a spinning coin) waits to be placed until a body could
// touch it in some turn; its contacts come at the same steps as if it were placed every step:
// when it turns onto a body standing still, and when a body drives onto it after it turned.
TEST(Physics, ATriggerTurnedInPlaceMeetsBodiesAtTheSameSteps) {
    struct Case {
        const char* what;
        Vec3 carFrom, carTo;  // the car stands at carFrom, and is set to carTo after the turn
    } cases[] = {
        {"turns onto a car standing still", {0, 0, 4}, {0, 0, 4}},
        {"a car comes onto it after it turned", {20, 0, 4}, {0, 0, 4}},
    };
    for (const auto& c : cases) {
        World w;
        Object& bar = w.make("Bar", {0, 0, 0}, Parts::Trigger, Body::None, {10, 1, 1});  // along x
        Object& car = w.make("Car", c.carFrom, Parts::Solid, Body::Kinematic);
        w.frames(3);
        ASSERT_EQ(rec(bar).enters, 0) << c.what;
        bar.transform().setLocalEulerAngles({0, 90, 0});  // now along z: reaches the car at z 4
        w.frames(3);
        EXPECT_EQ(rec(bar).enters, c.carFrom == c.carTo ? 1 : 0) << c.what;
        car.transform().setPosition(c.carTo);
        w.frames(2);
        EXPECT_EQ(rec(bar).enters, 1) << c.what;
        bar.transform().setLocalEulerAngles({0, 0, 0});  // back along x: off the car
        w.frames(2);
        EXPECT_EQ(rec(bar).exits, 1) << c.what;
    }
}
