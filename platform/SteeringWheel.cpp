/*
 * Turns the engine's wheel input into a bounded angle.
 */
#include "platform/SteeringWheel.h"

#include "platform/Engine.h"
#include "platform/Input.h"

float SteeringWheel::angle() const {
    if (!isActiveAndEnabled()) return 0;
    // A maximumAngle of -90 still gives bounds [-90, 90].
    float limit = maximumAngle < 0 ? -maximumAngle : maximumAngle;
    return mathf::clamp(engine().input().wheelAngle(), -limit, limit);
}
