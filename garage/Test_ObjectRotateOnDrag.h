#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

/// Turns the object it sits on (the garage car) about its own up axis while one finger drags
/// across the screen region whose press and release call PressingInRegion and
/// StopPressingInRegion. The turn rate follows the finger's offset from where it went down, not
/// its speed: -dx x rotationSpeed degrees per second of scaled time, in frames where the finger
/// moves. A resting finger, no finger or two fingers turn nothing; time scale 0 freezes it.
class Test_ObjectRotateOnDrag : public Component {
public:
    /// Degrees of turn per second per pixel of horizontal offset.
    float rotationSpeed = 1;
    /// Set while the screen region is pressed.
    bool CanDrag = false;
    /// Where the current single touch went down, screen pixels; recorded whether or not the
    /// region is pressed.
    Vec2 initialTouchPosition;

    /// The region's press: the drag may turn the object.
    void PressingInRegion();
    /// The region's release: the drag stops turning it, even while the finger keeps moving.
    void StopPressingInRegion();

    /// `shop.car_yaw`: the object's local yaw, degrees in [0, 360).
    void writeState(StateWriter& out) const override;

protected:
    void onCreate() override;  // registers the two operations
    /// With exactly one touch: records where it began; turns while it moves and CanDrag is set.
    void onUpdate() override;
};
