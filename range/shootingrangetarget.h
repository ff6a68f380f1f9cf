#pragma once
#include "platform/Component.h"
#include "platform/Engine.h"

class Collider;
class ParticleEffect;
struct Collision;

/// One target car of the range, on the object whose colliders the shells hit. The first shell
/// (tagged "Stop") turns it into a wreck and pays 20 coins and a point through the range's
/// manager, once. Every collision, whatever hit it and whether it has paid, makes an Explosion
/// at the other object's position, turned as the target is, and destroys that object.
class shootingrangetarget : public Component {
public:
    /// The explosion effect (scene data; nothing is made without one).
    NamedTemplate Explosion;
    /// The coin burst of the reward.
    Handle<ParticleEffect> Coins;
    /// The intact car, hidden at the first hit; the wreck, shown at the first hit.
    Handle<Object> CarBody, Carwreck;
    /// The target's collider, switched off at the first hit. A wreck's collider on the same
    /// object stays on: a later shell still explodes there but pays nothing.
    Handle<Collider> ThisCol;

    /// Whether the target has paid its reward.
    bool isHit() const { return hit; }

protected:
    void onCollisionEnter(const Collision& collision) override;

private:
    bool hit = false;
};
