/*
 * Answers each collision in two parts: a one-time reward guarded by hit, then an explosion and the
 * removal of the other object.
 */
#include "range/shootingrangetarget.h"

#include "platform/Collider.h"
#include "platform/ParticleEffect.h"
#include "platform/Physics.h"
#include "range/ArcadeCurrencyManager.h"

void shootingrangetarget::onCollisionEnter(const Collision& collision) {
    Object& other = collision.object();
    if (other.compareTag("Stop") && !hit) {
        if (ThisCol) ThisCol->setEnabled(false);
        // Set before the payout, so a missing manager still uses up the reward.
        hit = true;
        if (CarBody) CarBody->setActive(false);
        if (Carwreck) Carwreck->setActive(true);
        if (Coins) Coins->play();
        if (require(ArcadeCurrencyManager::ACMInstance, "shootingrangetarget: the range's manager"))
            ArcadeCurrencyManager::ACMInstance->IncrementCoins(20);
    }
    // Reads the other object's position, so it has to come before the destroy.
    if (Explosion) engine().instantiate(Explosion, other.transform().position(), transform().rotation());
    engine().destroy(other);
}
