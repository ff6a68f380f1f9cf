#pragma once
#include <vector>

#include "platform/Component.h"

/// Turns a list of objects about their y angle by how near they are to this object.
class TestCoinRotator : public Component {
public:
    /// The objects to turn, set in the scene. One that is gone is skipped.
    std::vector<Handle<Object>> objectsToRotate;

protected:
    /// Per listed object, at distance d from this object: nearer than 10 its world y angle grows by
    /// min(d, 1) degrees, nearer than 50 by 0.5 degrees, otherwise it is set to 0; x and z stay.
    /// Steps are per frame, not scaled by the frame's time.
    void onUpdate() override;
};
