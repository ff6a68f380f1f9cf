#pragma once
#include "platform/Component.h"
#include "platform/Handle.h"

class Animator;
class ParticleEffect;
class SteeringWheel;

/// The open-world car's cosmetics: the visible front wheels follow the steering wheel, drift
/// smoke shows in hard turns, and the rim animation runs while a rough speed figure is not 0.
/// It follows the wheel and the pedal flags only, never the car's real motion.
class OpenWorldCarController : public Component {
public:
    /// Rise of `moveSpeed` per physics step while forward is held, and its fall while coasting.
    float acceleration = 0.5f;
    /// Fall of `moveSpeed` per physics step while backward is held.
    float breaking = 0.2f;
    /// Bounds of `moveSpeed`.
    static constexpr float maxSpeed = 15;
    static constexpr float maxReverse = 3;
    /// A figure that only times the rim animation; it moves nothing.
    float moveSpeed = 0;
    bool isMovingforward = false;
    bool isMovingbackward = false;
    /// The wheel whose angle the front wheels and the smoke follow.
    Handle<SteeringWheel> SWOW;
    /// The visible front wheels.
    Handle<Object> WheelL, WheelR;
    /// Drift smoke for right and left turns.
    Handle<ParticleEffect> DriftingSmokeR, DriftingSmokeL;
    /// Which smoke was last started.
    bool SmokeR = false, SmokeL = false;
    /// The rim animation, with the boolean "IsMoving".
    Handle<Animator> RimAnimator;
    /// "IsMoving" was last set to true.
    bool toggledanim = false;

    OpenWorldCarController();

    /// Pad events: set or clear the forward and backward flags.
    void ButtonForward() { isMovingforward = true; }
    void ButtonForwardUp() { isMovingforward = false; }
    void ButtonBackwards() { isMovingbackward = true; }
    void ButtonBackwardsUp() { isMovingbackward = false; }
    /// Beyond ±100 degrees while moving forward a smoke starts (right or left) and goes on while
    /// the angle stays at ±100 or more; strictly inside ±100 both stop. Once per frame.
    void DriftingSmokeControl();

    /// `cosmetics.moveSpeed`, `cosmetics.IsMoving`, `fx.DriftingSmokeR.playing`,
    /// `fx.DriftingSmokeL.playing`.
    void writeState(StateWriter& out) const override;

protected:
    void onStart() override;        // every reference must be set
    void onUpdate() override;       // the smoke, then W/S pressed and released
    void onFixedUpdate() override;  // the front wheels, then the rim figure

private:
    float angle() const;
    void turnFrontWheels();
    void rimFigure();
    void setMoving(bool moving);
    bool ready_ = false;
};
