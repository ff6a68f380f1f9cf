#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

class RoadSpawner;

/// Keeps the world near the origin: when the object it sits on (the watched object) is more
/// than `threshold` units from the origin in x/z, every root object of every loaded scene is
/// moved back by that object's (x, 0, z) and the road is re-aligned. Runs in the late step,
/// after the car and everything else has moved for the frame.
class Test_Floating_Origin : public Component {
public:
    /// Horizontal distance from the origin beyond which the world is shifted (strictly greater).
    float threshold = 500;
    /// The road pool to re-align after a shift (scene).
    Handle<RoadSpawner> Road_Spawner;
    /// The watched object's world position as recorded in the last late step, y set to 0.
    Vec3 cameraPosition;

    /// Shifts the world back by cameraPosition and re-aligns the road, whatever the distance.
    /// Used by the restart before it puts the car back at (0, 0.5, 0).
    void resetToOrigin();

protected:
    void onLateUpdate() override;

private:
    void shiftWorld();
};
