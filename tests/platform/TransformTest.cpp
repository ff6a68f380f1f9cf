// The rotation convention: axes and Euler order, read-back range and snapping, turning about
// the object's own axes, look-at, and move-towards.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Engine.h"
#include "platform/Math.h"

namespace {

void expectNear(Vec3 a, Vec3 b, float tolerance, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

bool finite(Quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

TEST(RotationConvention, AxesAndOrderZThenXThenY) {
    // Which way each positive turn goes, and that roll comes first, then pitch, then yaw.
    struct Case {
        Vec3 euler, axis, expected;
    } cases[] = {
        {{0, 90, 0}, Vec3::forward(), Vec3::right()},   // yaw turns forward to the right
        {{90, 0, 0}, Vec3::forward(), {0, -1, 0}},      // pitch tips forward down
        {{0, 0, 90}, Vec3::right(), Vec3::up()},        // roll lifts the right side
        {{90, 90, 0}, Vec3::forward(), {0, -1, 0}},     // pitch before yaw: still straight down
        {{0, 90, 90}, Vec3::up(), Vec3::forward()},     // roll before yaw: up -> -x -> +z
        {{90, 0, 90}, Vec3::right(), Vec3::forward()},  // roll before pitch: right -> up -> +z
    };
    for (auto c : cases) {
        std::string what = "euler " + std::to_string(c.euler.x) + "," + std::to_string(c.euler.y) + "," +
                           std::to_string(c.euler.z);
        expectNear(Quat::euler(c.euler) * c.axis, c.expected, 1e-5f, what);
    }
}

TEST(RotationConvention, EulerReadsBackInRangeAndSnapped) {
    // Exact equality: bounds in game logic compare against these readings.
    struct Case {
        Vec3 set, expected;
    } cases[] = {
        {{0, 320, 0}, {0, 320, 0}},      {{0, -40, 0}, {0, 320, 0}},   {{-15, 0, 0}, {345, 0, 0}},
        {{5, 0, 0}, {5, 0, 0}},          {{0, 360, 0}, {0, 0, 0}},     {{0, 720.5f, 0}, {0, 0.5f, 0}},
        {{0, -0.5f, 0}, {0, 359.5f, 0}}, {{30, 45, 60}, {30, 45, 60}}, {{-20, 200, -10}, {340, 200, 350}},
        {{0, 1e-5f, 0}, {0, 0, 0}},      {{0, -1e-5f, 0}, {0, 0, 0}},  // snapped, and never 360
    };
    for (auto c : cases) {
        Vec3 got = Quat::euler(c.set).eulerAngles();
        std::string what =
            "set " + std::to_string(c.set.x) + "," + std::to_string(c.set.y) + "," + std::to_string(c.set.z);
        EXPECT_EQ(got.x, c.expected.x) << what;
        EXPECT_EQ(got.y, c.expected.y) << what;
        EXPECT_EQ(got.z, c.expected.z) << what;
    }
    // Straight up or down: the reading rebuilds the same rotation, with no NaN.
    for (Vec3 set : {Vec3{90, 30, 10}, Vec3{-90, 200, 0}, Vec3{89.9999f, 10, 20}, Vec3{89.9f, 10, 20}}) {
        Vec3 back = Quat::euler(set).eulerAngles();
        for (Vec3 axis : {Vec3::forward(), Vec3::up(), Vec3::right()})
            expectNear(Quat::euler(back) * axis, Quat::euler(set) * axis, 1e-4f, "gimbal");
        EXPECT_LT(back.y, 360.0f);
    }
}

TEST(RotationConvention, SmallTurnsAboutTheOwnAxisAddUpExactly) {
    // Half-degree turns as an aim takes them: the sum reads back as written, so a stop at 320
    // compares as written.
    struct Case {
        Vec3 turn;
        int steps;
        Vec3 expected;
    } cases[] = {
        {{0, -0.5f, 0}, 80, {0, 320, 0}},   {{0, 0.5f, 0}, 80, {0, 40, 0}},
        {{-0.5f, 0, 0}, 30, {345, 0, 0}},   {{0.5f, 0, 0}, 10, {5, 0, 0}},
        {{0, -0.5f, 0}, 1, {0, 359.5f, 0}},
    };
    for (auto c : cases) {
        Engine engine;
        Transform& t = engine.createObject("Tank").transform();
        for (int i = 0; i < c.steps; ++i) t.rotate(c.turn);
        EXPECT_EQ(t.eulerAngles(), c.expected) << c.steps << " steps";
    }

    // Own axis: a barrel under a body turned 90 degrees tips about its own right (world -z),
    // so its forward rises towards +y along +x; and its world reading keeps the body's yaw.
    Engine engine;
    Object& body = engine.createObject("Tank");
    Object& barrel = engine.createObject("Turret", &body);
    body.transform().rotate({0, 90, 0});
    for (int i = 0; i < 30; ++i) barrel.transform().rotate({-0.5f, 0, 0});
    expectNear(barrel.transform().forward(), {std::cos(0.2617994f), std::sin(0.2617994f), 0}, 1e-5f,
               "barrel");
    EXPECT_NEAR(barrel.transform().eulerAngles().x, 345, 1e-4);
    EXPECT_NEAR(barrel.transform().eulerAngles().y, 90, 1e-4);
}

TEST(RotationConvention, LookAtPointsForwardOrKeepsTheRotation) {
    struct Case {
        Vec3 target;
        bool turns;
        Vec3 expectedForward;
    } cases[] = {
        {{11, 2, 3}, true, Vec3::right()},              // along +x
        {{1, 2, -7}, true, {0, 0, -1}},                 // behind
        {{1, 3, 4}, true, Vec3{0, 1, 1}.normalized()},  // up and ahead: pitch 315
        {{1, 2, 3}, false, {}},                         // on the spot
        {{1 + 1e-7f, 2, 3}, false, {}},                 // closer than 1e-6
        {{1, 9, 3}, false, {}},                         // straight up
        {{1, -5, 3}, false, {}},                        // straight down
    };
    for (auto c : cases) {
        Engine engine;
        Transform& t = engine.createObject("Walker").transform();
        t.setPosition({1, 2, 3});
        t.setEulerAngles({0, 30, 0});
        const Quat before = t.localRotation();
        t.lookAt(c.target);
        std::string what = "target " + std::to_string(c.target.x) + "," + std::to_string(c.target.y) + "," +
                           std::to_string(c.target.z);
        ASSERT_TRUE(finite(t.rotation())) << what;
        if (!c.turns) {
            EXPECT_EQ(t.localRotation(), before) << what;
            continue;
        }
        expectNear(t.forward(), c.expectedForward, 1e-5f, what);
        EXPECT_NEAR(t.up().y > 0 ? 1 : 0, 1, 0) << what << ": stays upright";
    }
    EXPECT_EQ(Quat::euler(0, 0, 0), *Quat::lookRotation(Vec3::forward()));
    EXPECT_NEAR(Quat::lookRotation({0, 1, 1})->eulerAngles().x, 315, 1e-4);
    EXPECT_FALSE(Quat::lookRotation({NAN, 0, 1}).has_value());

    // A child looks at the world point whatever its parent's turn.
    Engine engine;
    Object& parent = engine.createObject("Route");
    parent.transform().setEulerAngles({0, 120, 0});
    Object& child = engine.createObject("Walker", &parent);
    child.transform().setLocalPosition({2, 0, 0});
    child.transform().lookAt(child.transform().position() + Vec3{0, 0, 5});
    expectNear(child.transform().forward(), Vec3::forward(), 1e-5f, "child");
}

TEST(RotationConvention, MoveTowardsStepsAndStopsOnTheTarget) {
    struct Case {
        Vec3 from, to;
        float step;
        Vec3 expected;
    } cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 3, {3, 0, 0}}, {{0, 0, 0}, {3, 4, 0}, 5, {3, 4, 0}},  // lands exactly
        {{0, 0, 0}, {3, 4, 0}, 7, {3, 4, 0}},  {{2, 2, 2}, {2, 2, 2}, 1, {2, 2, 2}},  // already there
        {{0, 0, 0}, {0, 0, 10}, 0, {0, 0, 0}},
    };
    for (auto c : cases) EXPECT_EQ(moveTowards(c.from, c.to, c.step), c.expected) << c.step;
}

}  // namespace
