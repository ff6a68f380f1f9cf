#pragma once
#include "platform/Component.h"

/// A chase camera that follows the car's z and height exactly and 1/1.3 of its sideways travel.
class TestCameraFollow : public Component {
public:
    /// The followed object (scene); when empty at the first frame, the object named
    /// "PLAYER_VEHICLE" is taken.
    Handle<Object> player;
    float yOffset = 3;
    float zOffset = -10;

protected:
    void onStart() override;
    /// Position = (player x / 1.3, player y + yOffset, player z + zOffset), after all updates.
    void onLateUpdate() override;
};
