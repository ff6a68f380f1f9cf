#pragma once
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Handle.h"

struct Collision;

/// A fruit stand, on its solid collider: the first time the player's car (tagged "Player") hits
/// it, the burst effect goes off 0.3 above the stand's origin (aligned with the world axes) and
/// the fruit is removed. Later hits find no fruit and do nothing: at most one burst per load.
class fruitstandVFXcontroller : public Component {
public:
    /// The fruit on the stand; gone (or going) means the stand has burst.
    Handle<Object> Fruit;
    /// The burst effect; its copies remove themselves.
    NamedTemplate FruitVFX;

protected:
    void onCollisionEnter(const Collision& collision) override;
};
