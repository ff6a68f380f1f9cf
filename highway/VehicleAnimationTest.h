#pragma once
#include "platform/Component.h"

class Animator;

/// A development aid: the arrow keys fire the car's swerve animations.
class VehicleAnimationTest : public Component {
public:
    /// The animation state machine of this object, taken at the first frame.
    Handle<Animator> animator;

    /// Does nothing.
    void SwerveAnimations();

protected:
    void onStart() override;
    /// Right arrow fires "isSwervingRight 0", left arrow "isSwervingLeft 0".
    void onUpdate() override;
};
