/*
 * Saves the resting rotation once, then has each update either add a small turn to the current
 * rotation or restore the saved one.
 */
#include "highway/BrakeIconAnimation.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Input.h"

void BrakeIconAnimation::onStart() { defultBrakeRotation = transform().rotation(); }

void BrakeIconAnimation::onUpdate() {
    Transform& t = transform();
    float x = std::fmod(t.eulerAngles().x, 360.0f);
    xCurrentRotation = x < 0 ? x + 360 : x;
    if (engine().input().getKey(Key::Space)) {
        xCurrentRotation = mathf::clamp(xCurrentRotation, 0.0f, 60.0f);
        float turn = xAngleChange * engine().time().deltaTime;
        // Multiplying from the left turns about the world axis; a 0.02 s frame adds 1 degree.
        t.setRotation(Quat::angleAxis(turn, Vec3::right()) * t.rotation());
    } else {
        t.setRotation(defultBrakeRotation);
    }
}
