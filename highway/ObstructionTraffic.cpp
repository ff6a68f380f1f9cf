/*
 * Drives a traffic car by fixed steps until it hits an obstruction, which stops and hides it;
 * enabling it again restores the speed.
 */
#include "highway/ObstructionTraffic.h"

#include "platform/Physics.h"

namespace {
constexpr float kDriveSpeed = -8;
}

void ObstructionTraffic::onEnable() { speed = kDriveSpeed; }

void ObstructionTraffic::onFixedUpdate() {
    Transform& t = transform();
    // Rotation turns the local offset into world space: unrotated, a 0.02 s step moves it 0.16
    // toward negative z.
    t.translate(t.rotation() * Vec3{0, 0, speed * engine().time().deltaTime});
}

void ObstructionTraffic::onCollisionEnter(const Collision& collision) {
    if (!collision.object().compareTag("Obstruction")) return;
    if (SmokeBurst)
        engine().instantiate(SmokeBurst, "SmokeBurst", transform().position(), transform().rotation());
    speed = 0;
    object().setActive(false);
}

void ObstructionTraffic::onTriggerEnter(Collider& other) {
    if (other.object().compareTag("Coin")) other.object().setActive(false);
}
