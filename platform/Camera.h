#pragma once
#include "platform/Component.h"

class Engine;

/// A camera on an object. Nothing is rendered; its field of view and its enabled flag are the
/// state the game changes (Component::setEnabled switches a camera on and off).
class Camera : public Component {
public:
    /// Vertical field of view in degrees, clamped to [1, 179].
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees);

    /// The main camera: the first enabled camera, in creation order, on an active object
    /// tagged "MainCamera"; nullptr when there is none.
    static Camera* main(const Engine& engine);

private:
    float fieldOfView_ = 60;
};
