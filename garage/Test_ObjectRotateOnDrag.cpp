/*
 * Turns the object under a one-finger drag: the two operations open and close the CanDrag gate,
 * and onUpdate reads the touch and applies the turn.
 */
#include "garage/Test_ObjectRotateOnDrag.h"

#include "platform/Engine.h"
#include "platform/Input.h"

void Test_ObjectRotateOnDrag::onCreate() {
    operation("PressingInRegion", [this] { PressingInRegion(); });
    operation("StopPressingInRegion", [this] { StopPressingInRegion(); });
}

void Test_ObjectRotateOnDrag::PressingInRegion() { CanDrag = true; }

void Test_ObjectRotateOnDrag::StopPressingInRegion() { CanDrag = false; }

void Test_ObjectRotateOnDrag::onUpdate() {
    const Input& in = engine().input();
    if (in.touchCount() != 1) return;
    Touch touch = in.getTouch(0);
    // Recorded before the CanDrag test, so a region press that arrives later still finds the
    // start.
    if (touch.phase == TouchPhase::Began) initialTouchPosition = touch.position;
    if (touch.phase != TouchPhase::Moved || !CanDrag) return;
    float dx = touch.position.x - initialTouchPosition.x;
    // A finger 100 pixels right of its start, at speed 1 in a 0.02 s frame, turns the object by -2
    // degrees.
    transform().rotate({0, -dx * rotationSpeed * engine().time().deltaTime, 0});
}

void Test_ObjectRotateOnDrag::writeState(StateWriter& out) const {
    out.field("shop.car_yaw", transform().localEulerAngles().y);
}
