#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

/// Tilts the brake icon while the space key is held: it turns about the world x axis at 50
/// degrees per second of scaled time, without a limit; when the key is not held the icon is put
/// back to the rotation it had at its first frame.
class BrakeIconAnimation : public Component {
public:
    /// The icon's rotation at its first frame; restored whenever the key is not held.
    Quat defultBrakeRotation;

protected:
    void onStart() override;  // saves the rotation
    void onUpdate() override;

private:
    float xCurrentRotation = 0;  // the icon's x angle, degrees; worked out, limits nothing
    float xAngleChange = 50;     // degrees per second while the key is held
};
