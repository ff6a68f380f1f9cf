/*
 * Merges pedals, keys and the on-screen wheel into one DriveInput. Key and pad events only set
 * flags, while the turn value is worked out when the vehicle asks for input. Until onStart has
 * found both the wheel and the body, steering stays 0, but the pedal flags still pass through.
 */
#include "openworld/KeyboardInput.h"

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Rigidbody.h"
#include "platform/SteeringWheel.h"

KeyboardInput::KeyboardInput() {
    operation("ButtonForward", [this] { ButtonForward(); });
    operation("ButtonForwardUp", [this] { ButtonForwardUp(); });
    operation("ButtonBackwards", [this] { ButtonBackwards(); });
    operation("ButtonBackwardsUp", [this] { ButtonBackwardsUp(); });
}

void KeyboardInput::onStart() {
    // A single & evaluates both checks, so a missing wheel doesn't hide the report of a missing
    // body.
    ready_ = require(SWOW, "KeyboardInput.SWOW (the steering wheel)") &
             require(ThisRB, "KeyboardInput.ThisRB (the car's body)");
}

DriveInput KeyboardInput::GenerateInput() {
    float angle = SWOW ? SWOW->angle() : 0;
    if (angle != 0 && ready_ && ThisRB) {
        // The length has no sign, so steering works in reverse too. At 2 units/s an angle of 90
        // gives 0.5, and 270 gives 1.
        float speed = ThisRB->velocity.length();
        if (speed > 0.5f)
            Steering = angle > 180 ? 1.0f : (angle < -180 ? -1.0f : angle / 180.0f);
        else
            Steering = 0;
    } else {
        Steering = 0;
    }
    return {Forward, Reverse, Steering};
}

void KeyboardInput::onUpdate() {
    const Input& in = engine().input();
    // Reacts to key changes only, so an untouched key never clears a flag that a pad has set.
    if (in.getKeyDown(Key::W)) Forward = true;
    if (in.getKeyUp(Key::W)) Forward = false;
    if (in.getKeyDown(Key::S)) Reverse = true;
    if (in.getKeyUp(Key::S)) Reverse = false;
}

void KeyboardInput::writeState(StateWriter& out) const {
    out.field("input.accelerate", Forward);
    out.field("input.brake", Reverse);
    out.field("input.turn", Steering);
    out.field("input.wheel", SWOW ? SWOW->angle() : 0.0f);
}
