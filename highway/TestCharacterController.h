#pragma once
#include "highway/LaneDriver.h"

class ParticleEffect;
class Text;

/// The lane driver of the highway taxi, on the car object tagged "Player". Each frame, in this
/// order: arrow-key lane change, swipe lane change, forward movement, lane slide, speed rise and
/// speed lines. Its public fields (these and the lane core's, LaneDriver and LaneCar) are the run
/// state the other highway components read and write.
class TestCharacterController : public LaneDriver {
public:
    /// The current touch may still make a swipe (one swipe per touch; its end re-arms it).
    bool allowSwipe = true;
    /// Drift smoke started at lane changes (scene).
    Handle<ParticleEffect> DriftingSmokeL;
    Handle<ParticleEffect> DriftingSmokeR;
    /// Speed lines, playing while the speed is above half the maximum (scene).
    Handle<ParticleEffect> Speedlines;
    /// The prompt beside the brake button (scene).
    Handle<Text> BreakInstruction;

    void writeState(StateWriter& w) const override;

protected:
    /// As the lane core's, and names any missing effect once.
    void onStart() override;
    void onUpdate() override;
    /// The keys start the smoke of the side opposite to a swipe in the same direction.
    void laneKeyTaken(int direction) override;

private:
    void SwipingUpdate();
    void MovementUpdate();
    void IncrementSpeed();
    void playSmoke(const Handle<ParticleEffect>& smoke);
};
