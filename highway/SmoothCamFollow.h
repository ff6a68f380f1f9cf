#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

/// A camera that eases towards a target plus an offset and keeps looking at a second target.
class SmoothCamFollow : public Component {
public:
    /// The object whose position (plus dist) the camera eases towards (scene).
    Handle<Object> cameraTarget;
    /// Easing rate per second: each frame covers sSpeed x frame time of the way (at most all).
    float sSpeed = 10;
    /// World offset from cameraTarget (scene).
    Vec3 dist;
    /// The object the camera turns to face (scene).
    Handle<Object> lookTarget;

protected:
    /// Checks both targets once.
    void onStart() override;
    /// Eases, then turns to look at lookTarget; after all updates of the frame.
    void onLateUpdate() override;
};
