// The garage's view controls on the smallest rig that shows them: a car turned by a one-finger
// drag, and a camera on a line to its target moved by a two-finger pinch. Frames of 0.1 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "garage/Test_ObjectRotateOnDrag.h"
#include "garage/Test_ShopZoomandRotate.h"
#include "platform/Engine.h"
#include "platform/Input.h"

namespace {

constexpr double kFrame = 0.1;

struct ViewFixture {
    Engine engine;
    Test_ObjectRotateOnDrag* drag = nullptr;
    Test_ShopZoomandRotate* zoom = nullptr;
    Object* camera = nullptr;

    // The camera starts `cameraDistance` from the target, straight along -z.
    explicit ViewFixture(float cameraDistance = 8) {
        engine.building([&] {
            drag = &engine.createObject("Car").addComponent<Test_ObjectRotateOnDrag>();
            Object& target = engine.createObject("Target");
            target.transform().setPosition({0, 0, 0});
            camera = &engine.createObject("Camera");
            camera->transform().setPosition({0, 0, -cameraDistance});
            zoom = &camera->addComponent<Test_ShopZoomandRotate>();
            zoom->targetObject = &target;
        });
        frame();
    }
    void frame() { engine.frame(kFrame); }
    // Feeds a finger and runs the frame that sees it.
    void finger(int id, TouchPhase phase, float x, float y = 960) {
        std::string error;
        ASSERT_TRUE(engine.input().touch(id, phase, {x, y}, &error)) << error;
        frame();
    }
    // Two fingers in one frame.
    void fingers(TouchPhase a, float xa, TouchPhase b, float xb) {
        ASSERT_TRUE(engine.input().touch(0, a, {xa, 960}));
        ASSERT_TRUE(engine.input().touch(1, b, {xb, 960}));
        frame();
    }
    float yaw() const { return drag->transform().localEulerAngles().y; }
    float cameraZ() const { return camera->transform().position().z; }
    std::vector<std::string> log() { return engine.recordLog().logLines(); }
};

TEST(ObjectRotateOnDrag, TurnsByTheOffsetFromWhereTheFingerWentDownWhileTheRegionIsPressed) {
    ViewFixture f;
    f.drag->PressingInRegion();
    f.finger(0, TouchPhase::Began, 500);
    EXPECT_EQ(f.drag->initialTouchPosition, Vec2(500, 960));
    f.finger(0, TouchPhase::Moved, 600);  // -100 px x 1 x 0.1 s
    EXPECT_NEAR(f.yaw(), 350, 1e-3f);
    f.finger(0, TouchPhase::Moved, 700);  // the offset, not the step: -200 x 0.1 more
    EXPECT_NEAR(f.yaw(), 330, 1e-3f);
    f.finger(0, TouchPhase::Stationary, 700);  // a resting finger turns nothing
    f.frame();
    EXPECT_NEAR(f.yaw(), 330, 1e-3f);
    f.finger(0, TouchPhase::Moved, 450);  // left of the start turns the other way
    EXPECT_NEAR(f.yaw(), 335, 1e-3f);

    // Released: the finger keeps moving and nothing turns.
    f.drag->StopPressingInRegion();
    f.finger(0, TouchPhase::Moved, 900);
    EXPECT_NEAR(f.yaw(), 335, 1e-3f);
    // Pressed again, the offset is still measured from where this touch went down.
    f.drag->PressingInRegion();
    f.finger(0, TouchPhase::Moved, 510);
    EXPECT_NEAR(f.yaw(), 334, 1e-3f);
}

TEST(ObjectRotateOnDrag, NoRegionTwoFingersOrTimeScale0TurnNothing) {
    struct Case {
        const char* what;
        bool pressed;
        bool secondFinger;
        float timeScale;
    } cases[] = {
        {"the region not pressed", false, false, 1},
        {"a second finger down", true, true, 1},
        {"time scale 0", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ViewFixture f;
        if (c.pressed) f.drag->PressingInRegion();
        f.finger(0, TouchPhase::Began, 500);
        if (c.secondFinger) f.finger(1, TouchPhase::Began, 100);
        f.engine.setTimeScale(c.timeScale);
        f.finger(0, TouchPhase::Moved, 800);
        f.finger(0, TouchPhase::Moved, 900);
        EXPECT_NEAR(f.yaw(), 0, 1e-3f);
        f.engine.setTimeScale(1);
    }
    // A touch that began among two fingers is not recorded as the drag's start.
    ViewFixture f;
    f.drag->PressingInRegion();
    f.finger(0, TouchPhase::Began, 500);
    f.fingers(TouchPhase::Stationary, 500, TouchPhase::Began, 100);
    f.fingers(TouchPhase::Stationary, 500, TouchPhase::Ended, 100);
    EXPECT_EQ(f.drag->initialTouchPosition, Vec2(500, 960));
}

TEST(ShopZoomandRotate, PinchTable) {
    // Camera 8 from the target on a line of 8: each moved frame moves LepAmt by 0.05 (0.4 units).
    struct Case {
        const char* what;
        float start;                      // camera distance to the target
        std::vector<float> secondFinger;  // x of finger 1 in each moved frame; finger 0 rests at 0
        float lerp;                       // LepAmt after them
        float distance;                   // the camera's distance after them
    } cases[] = {
        {"apart zooms in", 8, {600, 700, 800}, 0.15f, 6.8f},
        {"apart stops once within min", 8, std::vector<float>(20, 700), 0.9f, 0.8f},
        {"together at the start moves nothing", 8, {300, 200, 100}, -0.15f, 8},
        {"ratio 1 moves nothing", 8, {500, 500}, 0, 8},
        // Starting beyond max: pinching can't move it; spreading then pinching stops at max.
        {"together beyond max", 12, {300, 200}, 0, 12},
        {"apart then together until max", 12, {700, 700, 700, 700, 300, 300, 300, 300}, 0.15f, 10.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ViewFixture f(c.start);
        f.fingers(TouchPhase::Began, 0, TouchPhase::Began, 500);
        EXPECT_EQ(f.zoom->initialDistance, 500);
        for (float x : c.secondFinger) f.fingers(TouchPhase::Stationary, 0, TouchPhase::Moved, x);
        EXPECT_NEAR(f.zoom->LepAmt, c.lerp, 1e-5f);
        EXPECT_NEAR(-f.cameraZ(), c.distance, 1e-4f);
    }
}

TEST(ShopZoomandRotate, EachMovedFrameLogsTheRatioAndTheDistance) {
    ViewFixture f;
    f.fingers(TouchPhase::Began, 0, TouchPhase::Began, 400);
    f.fingers(TouchPhase::Stationary, 0, TouchPhase::Stationary, 400);  // nothing moved: no lines
    EXPECT_EQ(f.log(), std::vector<std::string>{});
    f.fingers(TouchPhase::Stationary, 0, TouchPhase::Moved, 600);
    f.fingers(TouchPhase::Moved, 100, TouchPhase::Stationary, 600);
    EXPECT_EQ(f.log(), (std::vector<std::string>{"1.5", "Distance: 8", "1.25", "Distance: 7.6"}));
}

TEST(ShopZoomandRotate, AnEndedFingerEndsTheGestureAndTheNextStartsFromTheLinesStart) {
    ViewFixture f;
    f.fingers(TouchPhase::Began, 0, TouchPhase::Began, 500);
    for (int i = 0; i < 4; ++i) f.fingers(TouchPhase::Stationary, 0, TouchPhase::Moved, 700);
    EXPECT_NEAR(-f.cameraZ(), 6.4f, 1e-4f);
    // One finger lifts: the camera stays, LepAmt and the start distance are cleared.
    f.fingers(TouchPhase::Stationary, 0, TouchPhase::Ended, 700);
    EXPECT_EQ(f.zoom->LepAmt, 0);
    EXPECT_EQ(f.zoom->initialDistance, 0);
    EXPECT_NEAR(-f.cameraZ(), 6.4f, 1e-4f);
    // The one finger left is no pinch.
    f.finger(0, TouchPhase::Moved, 50);
    EXPECT_NEAR(-f.cameraZ(), 6.4f, 1e-4f);
    // The next pinch's first step puts the camera back beside its start.
    f.finger(1, TouchPhase::Began, 600);
    f.fingers(TouchPhase::Stationary, 50, TouchPhase::Moved, 900);
    EXPECT_NEAR(-f.cameraZ(), 7.6f, 1e-4f);

    // A cancelled finger ends the gesture too.
    f.fingers(TouchPhase::Canceled, 50, TouchPhase::Stationary, 900);
    EXPECT_EQ(f.zoom->LepAmt, 0);
    EXPECT_EQ(f.zoom->initialDistance, 0);
}

// No start distance (no began since the last end, or two fingers that began on one pixel): the
// moved frame takes its distance as the start and does not move; the next ones compare with it.
TEST(ShopZoomandRotate, AZeroStartDistanceBecomesTheStartAndMovesNothing) {
    struct Case {
        const char* what;
        bool onePixel;
    } cases[] = {{"two fingers began on one pixel", true}, {"no began since the last end", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ViewFixture f;
        if (c.onePixel) {
            f.fingers(TouchPhase::Began, 300, TouchPhase::Began, 300);
        } else {
            // One finger, then two more at once (three on the screen), then one of those lifts:
            // the two left never began as a pair.
            f.finger(0, TouchPhase::Began, 0);
            ASSERT_TRUE(f.engine.input().touch(1, TouchPhase::Began, {300, 960}));
            f.finger(2, TouchPhase::Began, 900);
            f.finger(2, TouchPhase::Ended, 900);
            f.frame();
        }
        EXPECT_EQ(f.zoom->initialDistance, 0);
        f.fingers(TouchPhase::Stationary, c.onePixel ? 300 : 0, TouchPhase::Moved, 200);  // 100 or 200 apart
        EXPECT_EQ(f.zoom->LepAmt, 0);
        EXPECT_NEAR(-f.cameraZ(), 8, 1e-5f);
        EXPECT_GT(f.zoom->initialDistance, 0);
        // Spreading from there zooms in, not out.
        f.fingers(TouchPhase::Stationary, c.onePixel ? 300 : 0, TouchPhase::Moved, 600);
        EXPECT_NEAR(f.zoom->LepAmt, 0.05f, 1e-6f);
        EXPECT_NEAR(-f.cameraZ(), 7.6f, 1e-4f);
        std::vector<std::string> log = f.log();
        ASSERT_EQ(log.size(), 4u);
        EXPECT_EQ(log[0], "1");
    }
    // Fingers that stay on one pixel while moving: ratio 1, nothing moves, nothing divides by 0.
    ViewFixture f;
    f.fingers(TouchPhase::Began, 300, TouchPhase::Began, 300);
    f.fingers(TouchPhase::Moved, 400, TouchPhase::Moved, 400);
    EXPECT_EQ(f.zoom->LepAmt, 0);
    EXPECT_EQ(f.log().front(), "1");
}

}  // namespace
