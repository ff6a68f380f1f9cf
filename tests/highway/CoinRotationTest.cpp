// The spin of coin rows, ability pickups and the distance-driven rotator.
#include <gtest/gtest.h>

#include "highway/CoinRotationAnimation.h"
#include "highway/TestCoinRotator.h"
#include "platform/Engine.h"

namespace {

// Two rotations are the same when their quaternions are parallel (q and -q turn alike).
void expectRotation(Quat actual, Quat expected, const char* what) {
    // For unit quaternions this dot product is the cosine of half the angle between the rotations.
    // The 1e-5 tolerance therefore lets through about half a degree, well under the 3.3 degrees
    // that one missed frame would cost in the row test.
    float d = actual.x * expected.x + actual.y * expected.y + actual.z * expected.z + actual.w * expected.w;
    EXPECT_NEAR(std::fabs(d), 1.0f, 1e-5f) << what;
}

// Covers which objects are turned (direct children of a shown tagged row, and tagged pickups),
// which are left alone, and about which axis.
TEST(CoinRotationAnimation, TurnsRowChildrenAndPickupsAboutWorldUp) {
    Engine engine;
    Object& spinner = engine.createObject("Spinner");
    spinner.addComponent<CoinRotationAnimation>();

    Object& row = engine.createObject("Row");
    row.setTag("CoinRow");
    row.transform().setPosition({0, 0, 20});
    Object& flat = engine.createObject("Flat", &row);
    flat.transform().setLocalPosition({1, 0, 0});
    Object& tilted = engine.createObject("Tilted", &row);  // a local-axis turn would roll it instead
    tilted.transform().setLocalEulerAngles({90, 0, 0});
    Object& taken = engine.createObject("Taken", &row);  // a collected coin still turns
    taken.setActive(false);
    // Guards against a walk through all descendants: only the row's direct children may be turned.
    Object& grandchild = engine.createObject("Grandchild", &flat);

    Object& hiddenRow = engine.createObject("HiddenRow");
    hiddenRow.setTag("CoinRow");
    // The row itself is inactive here, unlike the row above, where only one coin is; this is what
    // keeps its coin from turning.
    hiddenRow.setActive(false);
    Object& hiddenCoin = engine.createObject("HiddenCoin", &hiddenRow);

    Object& pickup = engine.createObject("Pickup");
    pickup.setTag("AbilityPickup");
    Object& untagged = engine.createObject("Untagged");

    // Taken before any frame runs, since the expected result is built on the starting pose.
    const Quat tiltedBefore = tilted.transform().rotation();
    for (int i = 0; i < 15; ++i) engine.frame(1.0 / 30);  // 0.5 s at 100 degrees per second

    // 15 frames of 1/30 s at 100 degrees per second make 50 degrees. Multiplied on the left of the
    // old rotation, as for the tilted coin, it turns about the world's up axis; on the right it
    // would turn about the coin's own.
    const Quat turn = Quat::angleAxis(50, Vec3::up());
    expectRotation(flat.transform().rotation(), turn, "flat coin");
    expectRotation(tilted.transform().rotation(), turn * tiltedBefore, "tilted coin");
    expectRotation(taken.transform().rotation(), turn, "hidden coin of a shown row");
    expectRotation(pickup.transform().rotation(), turn, "ability pickup");
    expectRotation(row.transform().rotation(), Quat{}, "the row itself");
    // Checked in local space, because in world space the grandchild is carried round by its
    // turning parent.
    expectRotation(grandchild.transform().localRotation(), Quat{}, "a coin's own child");
    expectRotation(hiddenCoin.transform().rotation(), Quat{}, "coin of a hidden row");
    expectRotation(untagged.transform().rotation(), Quat{}, "untagged object");
    // Had the row turned instead of its coins, this coin would have swung round the row's centre
    // to x = cos 50, about 0.64.
    EXPECT_NEAR(flat.transform().position().x, 1, 1e-5) << "coins turn in place";
    EXPECT_NEAR(flat.transform().position().z, 20, 1e-5);
}

TEST(CoinRotationAnimation, StandsStillWhileTimeIsFrozen) {
    Engine engine;
    // At this speed 10 unfrozen frames would turn the pickup 120 degrees, which can't pass for
    // standing still; 30 frames would be a full turn and look the same as none.
    engine.createObject("Spinner").addComponent<CoinRotationAnimation>().rotationSpeed = 360;
    Object& pickup = engine.createObject("Pickup");
    pickup.setTag("AbilityPickup");
    engine.setTimeScale(0);
    for (int i = 0; i < 10; ++i) engine.frame(1.0 / 30);
    expectRotation(pickup.transform().rotation(), Quat{}, "frozen pickup");
}

// The table pins both edges of the middle band. Below 10 units the step is the distance itself,
// capped at 1 degree; from 10 up to 50 it is 0.5; from 50 on the y angle is set to 0 rather than
// stepped.
TEST(TestCoinRotator, StepsByDistancePerFrame) {
    struct Case {
        float distance;
        float timeScale;
        float expectedY;  // after one frame, from 20 degrees
    } cases[] = {
        {0.4f, 1, 20.4f}, {3, 1, 21}, {9.99f, 1, 21}, {10, 1, 20.5f}, {49.9f, 1, 20.5f},
        {50, 1, 0},       {80, 1, 0}, {10, 0, 20.5f},  // per frame, not per second of game time
    };
    for (auto c : cases) {
        // A new engine for each case keeps it to a single step from the same 20 degrees.
        Engine engine;
        Object& self = engine.createObject("Rotator");
        self.transform().setPosition({5, 0, 5});
        Object& listed = engine.createObject("Listed");
        listed.transform().setPosition({5, 0, 5 + c.distance});
        listed.transform().setEulerAngles({10, 20, 0});
        self.addComponent<TestCoinRotator>().objectsToRotate = {Handle<Object>(listed)};
        engine.setTimeScale(c.timeScale);
        engine.frame(1.0 / 30);
        Vec3 angles = listed.transform().eulerAngles();
        EXPECT_NEAR(angles.y, c.expectedY, 1e-3) << "distance " << c.distance;
        // The x tilt has to survive every branch, including the one that puts y back to 0.
        EXPECT_NEAR(angles.x, 10, 1e-3) << "distance " << c.distance;
    }
}

TEST(TestCoinRotator, SkipsAListedObjectThatIsGone) {
    Engine engine;
    Object& gone = engine.createObject("Gone");
    Object& near = engine.createObject("Near");
    near.transform().setPosition({0, 0, 2});
    engine.createObject("Rotator").addComponent<TestCoinRotator>().objectsToRotate = {Handle<Object>(gone),
                                                                                      Handle<Object>(near)};
    // The destroyed object comes first in the list, so the loop must go on past its dead handle to
    // reach the other. That one is 2 units away and gets the capped 1 degree per frame, 3 in all.
    engine.destroy(gone);
    for (int i = 0; i < 3; ++i) engine.frame(1.0 / 30);
    EXPECT_NEAR(near.transform().eulerAngles().y, 3, 1e-3);
}

}  // namespace
