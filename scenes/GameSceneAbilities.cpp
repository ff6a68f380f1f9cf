/*
 * Puts the AbilitySystem on the road's car and builds the objects it refers to: effects under the
 * car, and an indicator and three extra buttons under the canvas. The component's fields are
 * filled in first, and the pick-up component then receives callbacks into it. Without a car the
 * work ends early and the caller gets a result whose pointers are null.
 */
#include "scenes/GameSceneAbilities.h"

#include "highway/AbilitySystem.h"
#include "highway/PickUpSystem.h"
#include "highway/Test_LaneElements.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/ParticleEffect.h"
#include "platform/RenderState.h"
#include "platform/Renderer.h"
#include "platform/Text.h"
#include "scenes/GameSceneLaneContent.h"
#include "scenes/GameScenePickUps.h"
#include "scenes/GameSceneRoad.h"

namespace {

constexpr const char* kHornClip = "horn";
constexpr const char* kGunClip = "gun_shot";
constexpr const char* kSirenClip = "siren";
constexpr const char* kShieldMaterial = "AbilityShield";

// Switches the object off before returning it, so components that the caller adds land on an
// inactive object.
Object& hiddenChild(Engine& engine, const char* name, Object* parent) {
    Object& o = engine.createObject(name, parent);
    o.setActive(false);
    return o;
}

// The pick-up component's hooks into the ability. The car's extra button is kept by the run
// start (play and revive).
void linkPickUps(PickUpSystem& pickUps, AbilitySystem& ability) {
    // The callbacks copy a handle and test it at each call instead of holding a reference. Once
    // the ability is gone, the two actions do nothing and CanEscapeCop answers false.
    Handle<AbilitySystem> a(ability);
    pickUps.CancelSpeedAbility = [a] {
        if (a) a->CancelSpeedAbility();
    };
    pickUps.CanEscapeCop = [a] { return a && a->CanEscapeCop; };
    pickUps.UseEscapeCopsAbility = [a] {
        if (a) a->UseEscapeCopsAbility();
    };
}

}  // namespace

GameSceneAbilities buildGameSceneAbilities(Engine& engine, const GameSceneRoad& road,
                                           const GameSceneLaneContent& lanes,
                                           const GameScenePickUps& pickUps) {
    GameSceneAbilities out;
    // The clip lengths are set ahead of the car check, so they are registered even when the rest
    // is skipped.
    engine.audio().setClipLength(kHornClip, 0.8);
    engine.audio().setClipLength(kGunClip, 0.3);
    engine.audio().setClipLength(kSirenClip, 4);
    engine.building([&] {
        Object* car = road.car;
        // Leaves only the lambda. The function still returns its result, with both pointers null.
        if (!require(engine, car, "buildGameSceneAbilities: the car \"PLAYER_VEHICLE\"")) return;
        Object* canvas = road.canvas;

        // Boost and shield switch this pair off: the car then drives through what ends a run.
        car->setLayer(AbilitySystem::carLayer);
        // Reaches the obstructions that are in the list at this moment; one created later needs
        // its layer set separately.
        for (Object* o : lanes.obstructions) o->setLayer(AbilitySystem::obstructionLayer);

        auto& ability = car->addComponent<AbilitySystem>();
        out.ability = &ability;
        ability.player = car;

        Object& shield = hiddenChild(engine, "Shield", car);
        shield.addComponent<Renderer>().setSharedMaterial(engine.render().material(kShieldMaterial));
        ability.Shield = &shield;
        ability.SirensVFX = &hiddenChild(engine, "SirensVFX", car);
        Object& muzzle = engine.createObject("ShootEffect", car);
        // The offset is in the car's own space, 1 up and 2.5 ahead, so the effect follows the car
        // as it turns.
        muzzle.transform().setLocalPosition({0, 1, 2.5f});
        auto& shot = muzzle.addComponent<ParticleEffect>();
        // One burst for each play, with a duration equal to the 0.3 set as the gun clip's length.
        shot.looping = false;
        shot.duration = 0.3;
        ability.ShootEffect = &shot;
        ability.HootSound = kHornClip;
        ability.ShootSound = kGunClip;
        ability.SirenSound = kSirenClip;

        Object& indicator = hiddenChild(engine, "AbilityButton", canvas);
        indicator.addComponent<Image>();
        ability.AbilityButton = &indicator;
        // The bar and the label are children of the hidden indicator, so they appear and disappear
        // with it.
        Object& bar = engine.createObject("CooldownBar", &indicator);
        bar.addComponent<Image>();
        ability.CooldownBar = &bar;
        ability.Ability_Text = &engine.createObject("AbilityName", &indicator).addComponent<Text>();

        // The holder shows and hides whichever extra button the car keeps (the run end's
        // AdditionalAbilitybutton).
        Object& extras = engine.createObject("AdditionalAbilities", canvas);
        out.additionalAbilities = &extras;
        // AdditionalAbilities keeps this order: horn, gun, siren. All three buttons are bound to
        // the same operation, so the binding does not tell one from another.
        for (const char* name : {"AdditinalAbility_Horn", "AdditinalAbility_Gun", "AdditinalAbility_Siren"}) {
            Object& extra = hiddenChild(engine, name, &extras);
            extra.addComponent<Image>();
            extra.addComponent<Button>().bind(ability, "AdditinalAbility");
            ability.AdditionalAbilities.push_back(&extra);
        }

        // The links are optional: without a pick-up component the ability is still complete.
        if (pickUps.pickUps) linkPickUps(*pickUps.pickUps, ability);
    });
    return out;
}
