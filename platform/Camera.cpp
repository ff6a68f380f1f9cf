/*
 * Limits the field of view and finds the main camera by tag.
 */
#include "platform/Camera.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Math.h"

void Camera::setFieldOfView(float degrees) {
    // NaN has no place in the range, so the old angle stays.
    if (std::isnan(degrees)) return;
    fieldOfView_ = mathf::clamp(degrees, 1.0f, 179.0f);
}

Camera* Camera::main(const Engine& engine) {
    for (Object* o : engine.findAllWithTag("MainCamera"))
        for (Camera* c : o->getComponents<Camera>())
            if (c->enabled()) return c;
    return nullptr;
}
