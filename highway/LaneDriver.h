#pragma once
#include "highway/LaneCar.h"

class Animator;

/// A lane car that changes lane with a timed slide, speeds up towards a maximum and holds an
/// on-screen brake: the core that the highway's lane driver and its steering-wheel variant share.
/// The per-frame order and the swipe rules are each controller's own.
class LaneDriver : public LaneCar {
public:
    /// The speed rise stops once the speed reaches it.
    float maxMovementSpeed = 40;
    /// Seconds per unit of speed: the speed rises by frame time / MovementIncrement.
    float MovementIncrement = 4;
    /// Slide progress per second (0.25 s per lane change with the default).
    float LaneTransitionSpeed = 4;
    /// Progress of the running slide, 0 to 1.
    float LaneLep = 0;
    /// A lane change is running.
    bool LerpSwipe = false;
    /// The speed saved when braking began.
    float _movementSpeed = 0;
    /// The brake is held.
    bool isBraking = false;
    /// The on-screen brake button (scene); hidden at the first frame and at brake release.
    Handle<Object> breakButton;
    /// Receives the swerve triggers; the one on this object, taken at the first frame.
    Handle<Animator> animator;

    /// Brake pressed: saves movementSpeed into _movementSpeed, stops the car and sets isBraking.
    /// Leaves the button alone. The target of the brake control's pointer-down.
    void BreakPadDown();
    /// Brake released: hides breakButton, clears isBraking and restores the saved speed.
    void BreakPadUp();
    /// Puts the car in `lane` (held to 0..4) with no lane change running: MoveFromLane and
    /// MoveToLane = lane, hPosition = its x, the slide stopped. A run's restart and revive call
    /// it, so a swipe made on the end or home screen does not carry over into the run.
    void stopInLane(int lane);
    /// The lane whose x lies nearest the car's x (the lower one on a tie).
    int laneAtCar() const;

protected:
    void onCreate() override;  // registers BreakPadDown/BreakPadUp as operations
    void onStart() override;   // takes the animator, hides the brake button

    /// The arrow keys' lane requests (a development aid): right first, so with both keys down in
    /// one frame the left one finds a change already running. Calls laneKeyTaken for each taken.
    void MovementTest();
    /// Called when an arrow key starts a lane change; `direction` +1 right, -1 left.
    virtual void laneKeyTaken(int direction) { (void)direction; }
    /// Starts a slide to `lane` (the caller checked the rules).
    void requestLane(int lane);
    /// Swerve trigger on the animator, if there is one.
    void swerve(const char* trigger);
    /// Advances the running slide; a finished one ends with SwitchLanes. Runs also while
    /// game_over, so a change asked for while stopped is taken up by the next movement step.
    void InterpolateLanes();
    void SwitchLanes();
    /// Unless game_over or braking, raises the speed while below the maximum. No clamp: the last
    /// step may pass the maximum by up to one frame's increment.
    void riseSpeed();
    void resumedriving();
};
