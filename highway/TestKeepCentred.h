#pragma once
#include "platform/Component.h"

/// Pins its object's world x to 0 every frame, keeping y and z.
class TestKeepCentred : public Component {
protected:
    void onUpdate() override;
};
