/*
 * Plays the garage effects through handles that the scene may leave empty; an empty one plays
 * nothing and is reported with a count of 0.
 */
#include "garage/ShopEffectManager.h"

#include "platform/ParticleEffect.h"

void ShopEffectManager::SwitchedCars() {
    if (ParticleEffect* e = SwitchCar.get()) e->play();
}

void ShopEffectManager::BoughtNewCar() {
    if (ParticleEffect* e = BuyCar.get()) e->play();
}

void ShopEffectManager::writeState(StateWriter& out) const {
    out.field("shop.effect_switch", SwitchCar ? SwitchCar->playCount() : 0);
    out.field("shop.effect_buy", BuyCar ? BuyCar->playCount() : 0);
}
