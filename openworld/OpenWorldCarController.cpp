/*
 * Turns the steering angle and two movement flags into visuals. The flags come from the pad
 * operations or from W and S; each frame they decide whether drift smoke may start, and each
 * physics step they drive moveSpeed, which decides when the rim animation runs. The angle picks
 * the smoke's side and turns the front wheels. onStart must find every reference, or ready_ stays
 * false and smoke, wheels and rim figure are all skipped.
 */
#include "openworld/OpenWorldCarController.h"

#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/ParticleEffect.h"
#include "platform/SteeringWheel.h"

OpenWorldCarController::OpenWorldCarController() {
    operation("ButtonForward", [this] { ButtonForward(); });
    operation("ButtonForwardUp", [this] { ButtonForwardUp(); });
    operation("ButtonBackwards", [this] { ButtonBackwards(); });
    operation("ButtonBackwardsUp", [this] { ButtonBackwardsUp(); });
}

void OpenWorldCarController::onStart() {
    // Joined with & rather than &&, so every require runs and each missing reference is reported,
    // not just the first.
    ready_ = require(SWOW, "OpenWorldCarController.SWOW (the steering wheel)") &
             require(WheelL, "OpenWorldCarController.WheelL") &
             require(WheelR, "OpenWorldCarController.WheelR") &
             require(DriftingSmokeR, "OpenWorldCarController.DriftingSmokeR") &
             require(DriftingSmokeL, "OpenWorldCarController.DriftingSmokeL") &
             require(RimAnimator, "OpenWorldCarController.RimAnimator");
}

float OpenWorldCarController::angle() const { return SWOW ? SWOW->angle() : 0; }

void OpenWorldCarController::DriftingSmokeControl() {
    if (!ready_ || !DriftingSmokeR || !DriftingSmokeL) return;
    float a = angle();
    // The SmokeR and SmokeL flags keep play() from being called again on every frame of a long
    // turn. A swing from 120 straight to -120 is handled by the next block, which swaps the two
    // smokes in one call.
    if (a > 100 && !SmokeR && isMovingforward) {
        DriftingSmokeR->play();
        DriftingSmokeL->stop();
        SmokeR = true;
        SmokeL = false;
    }
    if (a < -100 && !SmokeL && isMovingforward) {
        DriftingSmokeL->play();
        DriftingSmokeR->stop();
        SmokeL = true;
        SmokeR = false;
    }
    if (a > -100 && a < 100) {
        DriftingSmokeR->stop();
        DriftingSmokeL->stop();
        SmokeR = false;
        SmokeL = false;
    }
}

void OpenWorldCarController::onUpdate() {
    DriftingSmokeControl();
    const Input& in = engine().input();
    // Only presses and releases are read, so a flag set by a pad button is not cleared on frames
    // without a key event.
    if (in.getKeyDown(Key::W)) isMovingforward = true;
    if (in.getKeyDown(Key::S)) isMovingbackward = true;
    if (in.getKeyUp(Key::W)) isMovingforward = false;
    if (in.getKeyUp(Key::S)) isMovingbackward = false;
}

void OpenWorldCarController::onFixedUpdate() {
    if (!ready_) return;
    turnFrontWheels();
    rimFigure();
}

void OpenWorldCarController::turnFrontWheels() {
    if (!WheelL || !WheelR) return;
    // A tenth of the steering angle: 120 degrees gives a yaw of 12, which sets the right wheel to
    // 12 and the left one, whose straight-ahead yaw is 180, to 192.
    float yaw = angle() / 10;
    // Each wheel keeps its own roll: only the steering yaw is set.
    Transform& left = WheelL->transform();
    left.setLocalEulerAngles({0, yaw + 180, left.localEulerAngles().z});
    Transform& right = WheelR->transform();
    right.setLocalEulerAngles({0, yaw, right.localEulerAngles().z});
}

// toggledanim remembers the last value sent, so rimFigure writes to the animator only when the
// state changes.
void OpenWorldCarController::setMoving(bool moving) {
    if (RimAnimator) RimAnimator->setBool("IsMoving", moving);
    toggledanim = moving;
}

void OpenWorldCarController::rimFigure() {
    // Fixed increments per step plus the step's length: not a rate times the step.
    const float step = engine().time().deltaTime;
    // Forward wins when both flags are set. With a step of 0.02 s and the default acceleration
    // each call adds 0.52: the 29th from rest reaches 15.08, and the 30th sets the figure back to
    // 15.
    if (isMovingforward) {
        if (!toggledanim) setMoving(true);
        if (moveSpeed < maxSpeed)
            moveSpeed += step + acceleration;
        else
            moveSpeed = maxSpeed;
    } else if (isMovingbackward) {
        if (!toggledanim) setMoving(true);
        if (moveSpeed > -maxReverse)
            moveSpeed -= step + breaking;
        else
            moveSpeed = -maxReverse;
    } else if (moveSpeed > 1) {
        moveSpeed -= step + acceleration;
    } else if (moveSpeed < -1) {
        moveSpeed += step + acceleration;
    } else {
        // Inside ±1 the figure snaps to 0. A coasting step of about 0.5 cannot jump across that
        // band, so the figure does not swing around 0. This is the one place where the animation
        // is switched off.
        moveSpeed = 0;
        if (toggledanim) setMoving(false);
    }
}

void OpenWorldCarController::writeState(StateWriter& out) const {
    out.field("cosmetics.moveSpeed", moveSpeed);
    out.field("cosmetics.IsMoving", RimAnimator ? RimAnimator->getBool("IsMoving") : false);
    out.field("fx.DriftingSmokeR.playing", DriftingSmokeR ? DriftingSmokeR->isPlaying() : false);
    out.field("fx.DriftingSmokeL.playing", DriftingSmokeL ? DriftingSmokeL->isPlaying() : false);
}
