#pragma once
#include "platform/Component.h"

/// The on-screen steering wheel control. Its angle is the one the player holds the wheel at
/// (Input::wheelAngle, fed by the driver's `wheel DEG`), limited to the control's range; a
/// hidden or disabled wheel is not being turned and reads 0.
class SteeringWheel : public Component {
public:
    /// Largest angle either way, degrees; scenes may set more than 180.
    float maximumAngle = 360;

    /// Degrees, positive to the right, exactly 0 when centred.
    float angle() const;
};
