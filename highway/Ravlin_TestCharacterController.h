#pragma once
#include "highway/LaneDriver.h"

class SteeringWheel;

/// The lane driver with a steering-wheel mode and a brake counter; in no built scene. Each frame,
/// in this order: arrow-key lane change, steering wheel, swipe, movement, lane slide, speed rise,
/// brake key B. In steering-wheel mode the wheel moves the car sideways freely (it stops at
/// x = +-4.2 when steered further out) and swipes are ignored; the arrow keys still change the
/// lane number and slide hPosition, which the car takes up once back in lane mode. In lane mode a
/// swipe is judged once, when the touch ends. No drift smoke, speed lines or swipe latch.
class Ravlin_TestCharacterController : public LaneDriver {
public:
    Ravlin_TestCharacterController() { movementSpeed = 10; }

    /// Steering-wheel mode (scene may start in it; flipped by ToggleSteeringWheel).
    bool SteeringWheel = false;
    /// The on-screen wheel (scene); absent, it reads 0 and the car keeps straight.
    Handle<::SteeringWheel> SW;
    /// Sideways speed in steering-wheel mode, units per second: wheel angle x speed / 200.
    float hMovement = 0;
    /// The wheel's interface (scene): shown in steering-wheel mode only.
    Handle<Object> SteeringwheelUI;
    /// Where the last touch ended, screen pixels.
    Vec2 fingerUpPosition;
    /// Gates the B key (down needs 1, up 0); nothing changes it.
    int brakesAmount = 100;

    /// Shows the wheel's interface when the mode was off, hides it when on, then flips the mode.
    void ToggleSteeringWheel();

protected:
    void onCreate() override;  // also registers ToggleSteeringWheel
    /// As the lane driver's, then clears game_over and hides the wheel's interface unless in
    /// steering-wheel mode.
    void onStart() override;
    void onUpdate() override;

private:
    void SteeringUpdate();
    void SwipingUpdate();
    void MovementUpdate();
    void BrakeKey();
};
