#pragma once
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"

class Collider;
class CurrencySystem;
class ParticleEffect;
class PickUpSystem;
class Renderer;
class TestCharacterController;
class Text;

/// The car's ability on the highway, on the player's car beside the driver, the coins and the
/// pick-up component. The stored car index "ActiveCar" (int) picks the ability at the first
/// frame; it starts when the car takes a pickup tagged "AbilityPickup" and lasts the stored
/// duration ("Ability_Speed", "Ability_Armour", "Ability_Double", float seconds; 0 while the
/// garage has never written them, and 0 for a value of another type or no finite number).
/// Boost and shield switch off collisions between `carLayer` and `obstructionLayer`, an
/// engine-wide switch that this component switches on again at its end, at its first frame and
/// when it is destroyed, so no later scene inherits it.
class AbilitySystem : public Component {
public:
    enum class AbilityType {
        Normal = 0,
        SpeedBoost = 1,
        Armour = 2,
        DoubleCoins = 3,
        Escapist = 4,
        Flying = 5
    };
    /// "Normal", "SpeedBoost", "Armour", "DoubleCoins", "Escapist", "Flying"; "" for another value.
    static const char* abilityTypeName(AbilityType type);

    /// The layer pair whose collisions the boost and the shield switch off: the player's car and
    /// the obstructions that end a run.
    static constexpr int carLayer = 6;
    static constexpr int obstructionLayer = 3;
    /// Units per second the boost adds to the driver's speed.
    static constexpr float speedBoostPerSecond = 15;
    /// Experience granted for each pickup taken.
    static constexpr int pickupXP = 15;

    // --- set by the scene -------------------------------------------------------------------
    /// The car that carries the driver and the coins (taken from it at the first frame).
    Handle<Object> player;
    /// The interface's ability indicator: shown at a pickup, hidden when the ability ends or
    /// the escape charge is used.
    Handle<Object> AbilityButton;
    /// Permits one activation; the pickup sets it just before ActivateAbilty.
    bool canUseAbility = false;
    /// Its local x scale shows the part of the running ability left (1 full, 0 empty). An Image
    /// on it shows the same part as its fill amount.
    Handle<Object> CooldownBar;
    /// The glow around the car during the boost and the shield; needs a Renderer with a shared
    /// material, whose main colour the ability sets.
    Handle<Object> Shield;
    Color ShieldColour = Color(0.2f, 0.6f, 1, 0.6f);  // 3399FF99
    Color NitroColour = Color(1, 0.4f, 0, 0.6f);      // FF660099
    /// The extra buttons by position: 0 horn, 1 gun, 2 siren. AdditionalAbilityButton keeps one.
    std::vector<Handle<Object>> AdditionalAbilities;
    /// The siren lights, toggled by the siren car's extra button.
    Handle<Object> SirensVFX;
    /// The gun's muzzle effect; optional.
    Handle<ParticleEffect> ShootEffect;
    /// Clip names played through the sound manager by the extra button.
    std::string HootSound, ShootSound, SirenSound;
    /// Shows the ability's name ("BOOST", "SHIELD", "2 x COINS", "NO POLICE").
    Handle<Text> Ability_Text;
    /// The ability, extra button and pickup flag that cars without an ability keep (car 0);
    /// cars 1 to 14 overwrite them at the first frame.
    AbilityType abilityType = AbilityType::Normal;
    int AdditionalAbilityIndex = 0;

    // --- run state ----------------------------------------------------------------------------
    /// Ability pickups may be placed on the road now (read by the lane content).
    bool CanSpawnPickup = false;
    /// The car holds one police escape (read by the pick-up component at a red light).
    bool CanEscapeCop = false;
    /// The cooldown runs; no pickup can be taken meanwhile.
    bool timerActive = false;
    /// Seconds left of the cooldown; may end a little below 0.
    float AbilityTimeLeft = 0;
    /// The full duration of the running ability, seconds.
    float totalTime = 0;
    /// The stored durations, seconds, read at the first frame for the car's own ability only.
    float SpeedAbilityTimer = 0;
    float ArmourAbiltyTimer = 0;
    float DoubleCoinAbilityTimer = 0;
    /// The boost runs (its end is pending).
    bool speedAbilityActive = false;
    /// The driver's speed when the boost began, put back at its end.
    float tempFloat = 0;
    /// The coin multiplier when double coins began, put back at its end.
    int tempInt = 0;
    /// The stored "ActiveCar".
    int Carindex = 0;
    /// Taken at the first frame: the driver and coins of `player`, the pick-up component of
    /// this object, the renderer of `Shield`.
    Handle<TestCharacterController> _controller;
    Handle<CurrencySystem> _currencySystem;
    Handle<PickUpSystem> _PickupSystem;
    Handle<Renderer> ShieldRenderer;

    // --- operations ---------------------------------------------------------------------------
    /// Starts the car's ability if a pickup permitted it (canUseAbility), logging the car's
    /// kind ("Speedster Vehicle", ...); otherwise only logs "Can Not Use Ability".
    void ActivateAbilty();
    /// Ends a running boost at once (its pending end is cancelled) and hides Shield; nothing
    /// otherwise. The cooldown runs on. Called by the pick-up component at every light entry.
    void CancelSpeedAbility();
    /// Drops the escape charge and hides AbilityButton. Called when the charge spares a red
    /// light, when it ends a chase, and at a crash.
    void UseEscapeCopsAbility();
    /// Gives the escape charge; a running chase ends at once (no reward) and uses it.
    void EscapeCopsAbility();
    /// Shows this car's extra button and destroys the others (an object listed twice counts at
    /// its first position). Called when a run starts and at a revive.
    void AdditionalAbilityButton();
    /// The extra button: horn (0) or gun (1) with a vibration, or siren (2) on and off. Does
    /// nothing without the sound manager.
    void AdditinalAbility();
    /// The abilities' start and end steps; the ends also run as delayed calls by name.
    void SpeedAbility();
    void ArmourAbilty();
    void DoubleCoinsAbility();
    void EndSpeedAbility();
    void EndArmourAbility();
    void EndDoubleCoinsAbility();
    /// One step of the cooldown: AbilityTimeLeft down by the frame's game time and the bar
    /// scaled to match; at 0 the bar shows full and the cooldown stops. Run by each update.
    void StartTimer();

    /// `ability` (abilityTypeName), `ability_active` (boost, shield or double coins runs),
    /// `ability_left` (cooldown seconds left, 0 when it is not running), `can_escape`.
    void writeState(StateWriter& out) const override;

protected:
    void onCreate() override;  // registers the operations
    /// Maps "ActiveCar" to the ability, label, duration, extra button and pickup flag; stops
    /// the effects sound; takes the collaborators; switches the layer pair on.
    void onStart() override;
    void onUpdate() override;  // the cooldown step while it runs
    /// A pickup ("AbilityPickup") is hidden; outside the cooldown it grants experience and
    /// starts the ability first.
    void onTriggerEnter(Collider& other) override;
    void onDestroy() override;  // switches the layer pair on

private:
    bool timedAbilityRuns() const;
    void setCollisions(bool on);
    void setShieldColour(Color colour);
    void show(const Handle<Object>& o, bool shown, const char* what);
};
