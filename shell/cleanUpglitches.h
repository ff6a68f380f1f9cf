#pragma once
#include "platform/Component.h"
#include "platform/Engine.h"

struct Collision;

/// A kill volume, on a solid collider: whatever body runs into it is destroyed. The player's car
/// (tagged "Player") first reloads "OpenWorldTest" with the time scale unchanged; a range shell
/// (tagged "Stop") first bursts into `Explosion` at its own position, turned as the volume is,
/// and logs "bullet hit". It acts the same in any scene that holds it.
class cleanUpglitches : public Component {
public:
    /// The explosion effect made for each shell (scene data; nothing is made without one).
    NamedTemplate Explosion;

protected:
    void onCollisionEnter(const Collision& collision) override;
};
