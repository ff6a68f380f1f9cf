#pragma once
#include "platform/Component.h"

class ParticleEffect;

/// The garage's two particle effects, on the object tagged "ShopEffectManager".
class ShopEffectManager : public Component {
public:
    static constexpr const char* tag = "ShopEffectManager";

    /// Plays when a car is previewed or selected.
    Handle<ParticleEffect> SwitchCar;
    /// Plays when a car or a rim is bought.
    Handle<ParticleEffect> BuyCar;

    /// Plays SwitchCar (nothing in the game calls it: the car entries play the effect themselves).
    void SwitchedCars();
    /// Plays BuyCar.
    void BoughtNewCar();

    /// `shop.effect_switch`, `shop.effect_buy`: how many times each effect has started.
    void writeState(StateWriter& out) const override;
};
