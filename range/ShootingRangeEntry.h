#pragma once
#include "platform/Component.h"

struct Collision;

/// The way into the shooting range, on a solid collider in a play scene: when the player's car
/// (tagged "Player") runs into it, "ShootingRange" replaces the current scene. The time scale is
/// left as it is.
class ShootingRangeEntry : public Component {
protected:
    void onCollisionEnter(const Collision& collision) override;
};
