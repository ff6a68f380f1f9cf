// The follow cameras and the small scene components of the highway.
#include <gtest/gtest.h>

#include "highway/HorizontalModeManager.h"
#include "highway/SmoothCamFollow.h"
#include "highway/TestCameraFollow.h"
#include "highway/VehicleAnimationTest.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/RenderState.h"

namespace {

// Both cameras share one scene, so a camera that picked the wrong target would end up at a clearly
// different position.
TEST(TestCameraFollow, FollowsTheSetPlayerAndSearchesOnlyWhenNoneIsSet) {
    Engine engine;
    Object *named = nullptr, *other = nullptr;
    TestCameraFollow *withPlayer = nullptr, *searching = nullptr;
    engine.building([&] {
        named = &engine.createObject("PLAYER_VEHICLE");
        // No tag is set on this object, so its name is all that marks it out for the camera
        // without a player.
        named->transform().setPosition({2.6f, 0.5f, 40});
        other = &engine.createObject("Other");
        other->transform().setPosition({-5, 1, 7});
        withPlayer = &engine.createObject("CamA").addComponent<TestCameraFollow>();
        withPlayer->player = other;
        searching = &engine.createObject("CamB").addComponent<TestCameraFollow>();
        searching->yOffset = 4;
        searching->zOffset = -6;
    });
    engine.frame(1.0 / 30);
    EXPECT_EQ(withPlayer->player.get(), other);
    // The x follows at 1/1.3 of the target's, while y and z add the offsets left at their
    // defaults, 3 and -10: (-5, 1, 7) gives about (-3.85, 4, -3).
    EXPECT_EQ(withPlayer->transform().position(), (Vec3{-5 / 1.3f, 1 + 3.f, 7 - 10.f}));
    EXPECT_EQ(searching->player.get(), named);
    // Same sums with the offsets set above: 2.6 / 1.3 = 2, 0.5 + 4 = 4.5 and 40 - 6 = 34.
    EXPECT_EQ(searching->transform().position(), (Vec3{2.6f / 1.3f, 4.5f, 34}));
}

TEST(SmoothCamFollow, EasesTowardsTheTargetAndLooksAtTheOther) {
    Engine engine;
    SmoothCamFollow* cam = nullptr;
    Object* look = nullptr;
    engine.building([&] {
        Object& target = engine.createObject("Target");
        target.transform().setPosition({9, 0, 30});
        look = &engine.createObject("Look");
        look->transform().setPosition({0, 0, 60});
        cam = &engine.createObject("Cam").addComponent<SmoothCamFollow>();
        cam->cameraTarget = &target;
        cam->lookTarget = look;
        cam->dist = {0, 3, -6};
    });
    // The goal is target plus dist, (9, 0, 30) + (0, 3, -6) = (9, 3, 24), and the camera starts at
    // the origin.
    engine.frame(0.05);  // 10 x 0.05: half the way
    EXPECT_EQ(cam->transform().position(), (Vec3{4.5f, 1.5f, 12}));
    // The direction is taken from the moved position, (-4.5, -1.5, 48) before normalizing, so the
    // camera has to turn after it moves; aiming first would leave it one step behind.
    Vec3 toLook = (look->transform().position() - cam->transform().position()).normalized();
    Vec3 fwd = cam->transform().forward();
    EXPECT_NEAR(fwd.x, toLook.x, 1e-5);
    EXPECT_NEAR(fwd.y, toLook.y, 1e-5);
    EXPECT_NEAR(fwd.z, toLook.z, 1e-5);

    // The factor 2.5 has to be capped at 1: uncapped, z would run from 12 to 12 + 2.5 * 12 = 42,
    // past the goal at 24.
    engine.frame(0.25);  // 10 x 0.25 is more than all the way: it lands on the goal
    EXPECT_EQ(cam->transform().position(), (Vec3{9, 3, 24}));
}

TEST(SmallComponents, AutoRotationAndSwerveKeys) {
    Engine engine;
    Animator* animator = nullptr;
    engine.building([&] {
        engine.createObject("Orientation").addComponent<HorizontalModeManager>();
        Object& car = engine.createObject("Car");
        animator = &car.addComponent<Animator>();
        car.addComponent<VehicleAnimationTest>();
    });
    engine.frame(1.0 / 30);
    EXPECT_EQ(engine.render().orientation(), ScreenOrientation::AutoRotation);

    // No lane rule here: both keys fire, right first.
    ASSERT_TRUE(engine.input().tapKey(Key::Right));
    // Both taps land before the same frame, so one update has to handle the two keys; an either-or
    // choice would drop the second trigger.
    ASSERT_TRUE(engine.input().tapKey(Key::Left));
    engine.frame(1.0 / 30);
    EXPECT_EQ(animator->fired(), (std::vector<std::string>{"isSwervingRight 0", "isSwervingLeft 0"}));
}

}  // namespace
