/*
 * Drives the car either by lane changes or by a steering wheel, with SteeringWheel choosing which
 * input counts. SteeringUpdate fills hMovement before MovementUpdate hands it to drive, so a turn
 * of the wheel acts in the same frame. Swipes only request a lane.
 */
#include "highway/Ravlin_TestCharacterController.h"

#include "platform/Engine.h"
#include "platform/Input.h"

namespace {
constexpr float kWheelDivisor = 200;
}

void Ravlin_TestCharacterController::onCreate() {
    LaneDriver::onCreate();
    operation("ToggleSteeringWheel", [this] { ToggleSteeringWheel(); });
}

void Ravlin_TestCharacterController::onStart() {
    LaneDriver::onStart();
    game_over = false;
    if (!SteeringWheel && require(SteeringwheelUI, "Ravlin_TestCharacterController: SteeringwheelUI"))
        SteeringwheelUI->setActive(false);
}

void Ravlin_TestCharacterController::onUpdate() {
    MovementTest();
    SteeringUpdate();
    SwipingUpdate();
    MovementUpdate();
    InterpolateLanes();
    riseSpeed();
    BrakeKey();
}

void Ravlin_TestCharacterController::ToggleSteeringWheel() {
    if (require(SteeringwheelUI, "Ravlin_TestCharacterController: SteeringwheelUI"))
        SteeringwheelUI->setActive(!SteeringWheel);
    // Flipped last, because the setActive above works from the old mode.
    SteeringWheel = !SteeringWheel;
}

void Ravlin_TestCharacterController::SteeringUpdate() {
    // A wheel angle of 90 at speed 10 gives 90 x 10 / 200 = 4.5 units per second.
    if (SteeringWheel) hMovement = wheelSideways(wheelAngle(SW), kWheelDivisor);
}

void Ravlin_TestCharacterController::SwipingUpdate() {
    if (SteeringWheel) return;
    float dx = swipeAtRelease(fingerUpPosition);
    if (dx == 0) return;
    // A right swipe during a running slide fails here and reaches the else branch, whose own
    // LerpSwipe test keeps it from becoming a left move.
    if (dx > 0 && !LerpSwipe) {
        if (MoveFromLane <= lastLane - 1) {
            requestLane(MoveFromLane + 1);
            swerve("isSwervingRight 0");
        }
    } else if (MoveFromLane >= 1 && !LerpSwipe) {
        requestLane(MoveFromLane - 1);
        swerve("isSwervingLeft 0");
    }
}

void Ravlin_TestCharacterController::MovementUpdate() {
    if (game_over) return;
    if (SteeringWheel)
        drive(hMovement, /*free=*/true);
    else
        drive(0, /*free=*/false);
}

void Ravlin_TestCharacterController::BrakeKey() {
    const Input& in = engine().input();
    if (in.getKeyDown(Key::B) && brakesAmount >= 1) BreakPadDown();
    if (in.getKeyUp(Key::B) && brakesAmount >= 0) BreakPadUp();
}
