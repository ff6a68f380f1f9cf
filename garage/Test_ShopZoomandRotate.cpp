/*
 * Slides the object along a fixed line towards the target under a two-finger pinch. onStart fixes
 * the start of the line; onUpdate compares the finger spacing with that of the gesture's start,
 * steps LepAmt up or down and places the object from it. A touch that ends clears the spacing and
 * LepAmt for the next gesture.
 */
#include "garage/Test_ShopZoomandRotate.h"

#include "platform/Engine.h"
#include "platform/Input.h"

namespace {

bool ends(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

}  // namespace

void Test_ShopZoomandRotate::onStart() {
    initialPosition = transform().position();
    require(targetObject, "Test_ShopZoomandRotate: the targetObject");
}

void Test_ShopZoomandRotate::onUpdate() {
    Input& in = engine().input();
    if (in.touchCount() != 2) return;
    Touch a = in.getTouch(0), b = in.getTouch(1);
    float apart = (a.position - b.position).length();
    if (a.phase == TouchPhase::Began || b.phase == TouchPhase::Began) initialDistance = apart;

    Object* target = targetObject.get();
    if (target && (a.phase == TouchPhase::Moved || b.phase == TouchPhase::Moved)) {
        // Without a start to compare with, this frame becomes the start rather than dividing by 0.
        if (initialDistance <= 0) initialDistance = apart;
        // Fingers 200 pixels apart at the start and 300 now give 1.5, which zooms in; 100 now
        // gives 0.5, which zooms out.
        float ratio = initialDistance > 0 ? apart / initialDistance : 1.0f;
        Vec3 to = target->transform().position();
        float d = distance(transform().position(), to);
        engine().log(formatFloat(ratio));
        engine().log("Distance: " + formatFloat(d));
        float step = zoomSpeed * engine().time().deltaTime;
        bool moves = true;
        if (ratio > 1 && d > minDistance)
            LepAmt += step;
        else if (ratio < 1 && d < maxDistance)
            LepAmt -= step;
        else
            moves = false;
        // Placed from the fixed start rather than the current position: LepAmt 0.25 is a quarter
        // of the way, and a value outside 0 to 1 holds the object at that end.
        if (moves) transform().setPosition(initialPosition + (to - initialPosition) * mathf::clamp01(LepAmt));
    }

    // Comes last, so a frame that both moves and ends still zooms with the gesture's own values.
    if (ends(a.phase) || ends(b.phase)) {
        initialDistance = 0;
        LepAmt = 0;
    }
}

void Test_ShopZoomandRotate::writeState(StateWriter& out) const {
    if (Object* target = targetObject.get())
        out.field("shop.camera_distance", distance(transform().position(), target->transform().position()));
    else
        out.field("shop.camera_distance", "none");
    out.field("shop.lerp", LepAmt);
}
