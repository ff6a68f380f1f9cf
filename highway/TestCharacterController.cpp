#include "highway/TestCharacterController.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/ParticleEffect.h"

void TestCharacterController::onUpdate() {
    MovementTest();
    SwipingUpdate();
    MovementUpdate();
    InterpolateLanes();
    IncrementSpeed();
}

void TestCharacterController::onStart() {
    LaneDriver::onStart();
    require(DriftingSmokeL, "TestCharacterController: DriftingSmokeL");
    require(DriftingSmokeR, "TestCharacterController: DriftingSmokeR");
    require(Speedlines, "TestCharacterController: Speedlines");
}

void TestCharacterController::playSmoke(const Handle<ParticleEffect>& smoke) {
    if (smoke) smoke->play();
}

void TestCharacterController::laneKeyTaken(int direction) {
    if (direction > 0)
        playSmoke(DriftingSmokeL);
    else
        playSmoke(DriftingSmokeR);
}

// Only the first touch is read. The swipe fires in the first frame whose horizontal travel
// exceeds the threshold, while the finger is still down; a swipe that cannot move the car
// (edge lane, change already running) is spent all the same.
void TestCharacterController::SwipingUpdate() {
    const Input& in = engine().input();
    if (in.touchCount() < 1) return;
    Touch touch = in.getTouch(0);
    if (touch.phase == TouchPhase::Began) fingerDownPosition = touch.position;

    float dx = touch.position.x - fingerDownPosition.x;
    if (std::fabs(dx) > swipeThreshold && allowSwipe) {
        if (dx > 0 && !LerpSwipe) {
            if (MoveFromLane <= lastLane - 1) {
                requestLane(MoveFromLane + 1);
                playSmoke(DriftingSmokeR);
                swerve("isSwervingRight 0");
            }
        } else if (MoveFromLane >= 1 && !LerpSwipe) {
            requestLane(MoveFromLane - 1);
            playSmoke(DriftingSmokeL);
            swerve("isSwervingLeft 0");
        }
        allowSwipe = false;
    }
    // A cancelled touch does not re-arm: the next touch cannot swipe until one ends.
    if (touch.phase == TouchPhase::Ended) allowSwipe = true;
}

// Movement runs before the slide, so the x set here is the one the slide computed last frame.
void TestCharacterController::MovementUpdate() {
    if (!game_over) drive(0, false);
}

void TestCharacterController::IncrementSpeed() {
    riseSpeed();
    float half = 0.5f * maxMovementSpeed;
    if (movementSpeed == half) return;  // exactly half keeps the lines as they are
    if (!Speedlines) return;            // missing: said once at the first frame
    if (movementSpeed > half)
        Speedlines->play();
    else
        Speedlines->stop();
}

void TestCharacterController::writeState(StateWriter& w) const {
    Vec3 p = transform().position();
    w.field("car.x", p.x);
    w.field("car.y", p.y);
    w.field("car.z", p.z);
    w.field("lane", MoveFromLane);
    w.field("target_lane", MoveToLane);
    w.field("speed", movementSpeed);
    w.field("max_speed", maxMovementSpeed);
    w.field("game_over", game_over);
    w.field("braking", isBraking);
    w.field("sliding", LerpSwipe);
    w.field("speedlines", Speedlines && Speedlines->isPlaying());
}
