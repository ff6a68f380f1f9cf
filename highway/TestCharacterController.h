#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Math.h"

class Animator;
class ParticleEffect;
class SpawnManager;
class Text;

/// The lane driver of the highway taxi, on the car object tagged "Player". Each frame, in this
/// order: arrow-key lane change, swipe lane change, forward movement, lane slide, speed rise and
/// speed lines. Its public fields are the run state the other highway components read and write.
class TestCharacterController : public Component {
public:
    /// Receives the road-segment trigger (scene).
    Handle<SpawnManager> spawnManager;
    /// Stop flag: while true the car neither moves nor speeds up; the slide and the speed-line
    /// check still run.
    bool game_over = false;
    /// Forward speed, units per second (the scene may set a start value).
    float movementSpeed = 0;
    /// The speed rise stops once the speed reaches it; speed lines show above half of it.
    float maxMovementSpeed = 40;
    /// Seconds per unit of speed: the speed rises by frame time / MovementIncrement.
    float MovementIncrement = 4;
    /// World x of each lane, lane 0 to 4 (scene; lane 2, the start lane, lies at x = 0).
    std::array<float, 5> LanesX{};
    /// The lane the running lane change goes to.
    int MoveToLane = 1;
    /// The current lane.
    int MoveFromLane = 2;
    /// Slide progress per second (0.25 s per lane change with the default).
    float LaneTransitionSpeed = 4;
    /// Progress of the running slide, 0 to 1.
    float LaneLep = 0;
    /// The car's x position; the movement step puts the car there.
    float hPosition = 0;
    /// Horizontal travel in screen pixels that makes a swipe (strictly more than this).
    float swipeThreshold = 20;
    /// A lane change is running.
    bool LerpSwipe = false;
    /// Where the current touch began, screen pixels.
    Vec2 fingerDownPosition;
    /// The current touch may still make a swipe (one swipe per touch; its end re-arms it).
    bool allowSwipe = true;
    /// Drift smoke started at lane changes (scene).
    Handle<ParticleEffect> DriftingSmokeL;
    Handle<ParticleEffect> DriftingSmokeR;
    /// Speed lines, playing while the speed is above half the maximum (scene).
    Handle<ParticleEffect> Speedlines;
    /// The speed saved when braking began.
    float _movementSpeed = 0;
    /// The brake is held.
    bool isBraking = false;
    /// The on-screen brake button (scene); hidden at the first frame and at brake release.
    Handle<Object> breakButton;
    /// The prompt beside the brake button (scene).
    Handle<Text> BreakInstruction;
    /// Receives the swerve triggers; the one on this object, taken at the first frame.
    Handle<Animator> animator;

    /// Brake pressed: saves movementSpeed into _movementSpeed, stops the car and sets isBraking.
    /// Leaves the button and the prompt alone. The target of the brake control's pointer-down.
    void BreakPadDown();
    /// Brake released: hides breakButton, clears isBraking and restores the saved speed.
    void BreakPadUp();

    void writeState(StateWriter& w) const override;

protected:
    void onCreate() override;  // registers BreakPadDown/BreakPadUp as operations
    void onStart() override;   // takes the animator, hides the brake button
    void onUpdate() override;
    /// A "Module Collision" trigger (a road segment's) advances the road.
    void onTriggerEnter(Collider& other) override;

private:
    void MovementTest();
    void SwipingUpdate();
    void MovementUpdate();
    void InterpolateLanes();
    void SwitchLanes();
    void IncrementSpeed();
    void resumedriving();
    float laneX(int lane) const;
    /// Starts a lane change to `lane` with the given smoke (the caller checked the rules).
    void beginLaneChange(int lane, const Handle<ParticleEffect>& smoke, const char* what);
};
