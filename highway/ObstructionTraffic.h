#pragma once
#include "platform/Component.h"
#include "platform/Engine.h"

/// A traffic car in an obstacle slot of the road: it drives backwards along its own z axis by
/// itself, bursts into smoke and vanishes when it hits an obstruction, and takes away the coins
/// it drives through. Needs a solid collider, a trigger and a kinematic Rigidbody on its object.
class ObstructionTraffic : public Component {
public:
    /// Units per second along its own z axis; -8 each time the car is shown (not scene data).
    float speed = -8;
    /// The smoke made where the car hits an obstruction (scene). Empty: no smoke.
    Template SmokeBurst;

protected:
    void onEnable() override;       // speed = -8: a car shown again drives again
    void onFixedUpdate() override;  // moves by speed x step time along its own z axis
    /// An object tagged "Obstruction": smoke at the car's pose, speed 0, the car hidden.
    void onCollisionEnter(const Collision& collision) override;
    /// A coin tagged "Coin" (not "Coin2") is hidden before the player can reach it.
    void onTriggerEnter(Collider& other) override;
};
