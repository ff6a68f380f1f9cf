// The oncoming traffic car: its drive, its stop at an obstruction and the coins it takes.
#include <gtest/gtest.h>

#include "highway/ObstructionTraffic.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Rigidbody.h"

namespace {

constexpr double kFrame = 1.0 / 30;

// A traffic car at z = 20 facing +z (so it drives towards -z), as the road holds one.
struct TrafficFixture {
    Engine engine;
    Object* car = nullptr;
    ObstructionTraffic* traffic = nullptr;
    int smokes = 0;

    TrafficFixture() {
        engine.building([&] {
            car = &engine.createObject("TrafficCar");
            car->setTag("Obstruction");
            car->transform().setPosition({2.5f, 0.5f, 20});
            car->addComponent<BoxCollider>(Vec3{1.8f, 1, 4});
            car->addComponent<BoxCollider>(Vec3{1.8f, 1, 4}).isTrigger = true;
            car->addComponent<Rigidbody>().isKinematic = true;
            traffic = &car->addComponent<ObstructionTraffic>();
            traffic->SmokeBurst = [this](Object&) { ++smokes; };
        });
    }
    Object& put(const char* name, const char* tag, float z, bool trigger) {
        Object* o = nullptr;
        engine.building([&] {
            o = &engine.createObject(name);
            o->setTag(tag);
            o->transform().setPosition({2.5f, 0.5f, z});
            o->addComponent<BoxCollider>(Vec3{1, 1, 1}).isTrigger = trigger;
        });
        return *o;
    }
    void seconds(double s) {
        for (int i = 0; i < int(s * 30 + 0.5); ++i) engine.frame(kFrame);
    }
    float z() const { return car->transform().position().z; }
};

TEST(ObstructionTraffic, DrivesBackwardsAlongItsOwnAxisAtEightUnitsPerSecond) {
    TrafficFixture f;
    f.seconds(1);  // 50 physics steps of 0.02 s
    EXPECT_NEAR(f.z(), 12, 1e-3);
    EXPECT_EQ(f.car->transform().position().x, 2.5f);

    // Turned round, it drives the other way: the axis is its own.
    f.car->transform().setEulerAngles({0, 180, 0});
    f.seconds(1);
    EXPECT_NEAR(f.z(), 20, 1e-3);
}

TEST(ObstructionTraffic, StopsInSmokeAtAnObstructionAndDrivesAgainWhenShown) {
    TrafficFixture f;
    f.put("Fence", "Untagged", 14, false);  // solid, but not an obstruction: driven through
    Object& barrier = f.put("Barrier", "Obstruction", 4, false);
    f.seconds(1.5);
    EXPECT_TRUE(f.car->activeSelf());
    EXPECT_EQ(f.smokes, 0);
    f.seconds(1);  // the nose (z - 2) meets the barrier's back (z 4.5) near z = 6.5
    EXPECT_FALSE(f.car->activeSelf());
    EXPECT_EQ(f.smokes, 1);
    EXPECT_EQ(f.traffic->speed, 0);
    float stoppedAt = f.z();
    EXPECT_GT(stoppedAt, 6);
    EXPECT_LT(stoppedAt, 6.5f);

    // Shown again (the road's next refill): it drives at -8 again.
    barrier.setActive(false);
    f.car->setActive(true);
    EXPECT_EQ(f.traffic->speed, -8);
    f.seconds(1);
    EXPECT_NEAR(f.z(), stoppedAt - 8, 1e-3);
}

TEST(ObstructionTraffic, NoSmokeWithoutATemplate) {
    TrafficFixture f;
    f.traffic->SmokeBurst = nullptr;
    f.put("Barrier", "Obstruction", 15, false);
    f.seconds(1);
    EXPECT_FALSE(f.car->activeSelf());
    EXPECT_EQ(f.traffic->speed, 0);
}

TEST(ObstructionTraffic, TakesTheCoinsItDrivesThroughButNotCoin2) {
    TrafficFixture f;
    Object& coin = f.put("Coin", "Coin", 14, true);
    Object& coin2 = f.put("Coin2", "Coin2", 12, true);
    Object& pothole = f.put("Pothole", "Pothole", 10, true);
    f.seconds(2);
    EXPECT_FALSE(coin.activeSelf());
    EXPECT_TRUE(coin2.activeSelf());
    EXPECT_TRUE(pothole.activeSelf());
    EXPECT_TRUE(f.car->activeSelf()) << "coins and potholes don't stop it";
    EXPECT_EQ(f.traffic->speed, -8);
}

}  // namespace
