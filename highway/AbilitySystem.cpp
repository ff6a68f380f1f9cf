/*
 * Gives the active car its special ability and its extra button. onStart picks the ability from
 * the stored car index; touching a pickup then leads through ActivateAbilty to the matching start
 * method. A timed ability runs on two clocks of equal length: StartTimer counts down the cooldown
 * bar and blocks further pickups, while a scheduled End operation undoes the effect. The start
 * methods save the value they change in tempFloat or tempInt, and the End methods put it back, so
 * each start needs its end before the next one.
 */
#include "highway/AbilitySystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "highway/CurrencySystem.h"
#include "highway/PickUpSystem.h"
#include "highway/TestCharacterController.h"
#include "platform/Collider.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/Image.h"
#include "platform/Material.h"
#include "platform/ParticleEffect.h"
#include "platform/Physics.h"
#include "platform/Renderer.h"
#include "platform/Text.h"
#include "shell/CarAbility.h"
#include "shell/PlayerLevelSystem.h"
#include "shell/SoundManager.h"

namespace {

using AbilityType = AbilitySystem::AbilityType;

// Tells onStart which stored duration to read; None marks an ability without a timer.
enum class Duration { None, Speed, Armour, Double };

// A stored duration that is no finite number reads as a missing one (0): a NaN end would never
// come, and an endless boost or shield would leave the car unable to crash, across restarts too.
float storedDuration(const Store& store, const char* key) {
    const float seconds = store.getFloat(key);
    return std::isfinite(seconds) ? seconds : 0.0f;
}

// One row of the cars' abilities.
struct CarAbility {
    AbilityType type;
    const char* label;
    Duration duration;
    int extraButton;  // 0 horn, 1 gun, 2 siren
};

// Cars 1 to 14 by the shared car-to-ability table; car 0, cars from 15 on and negative indices
// have no row. Car 6 is the shield car with the gun.
const CarAbility* abilityOfCar(int car) {
    // The rows are static, so the pointer returned stays valid after the call.
    static constexpr CarAbility boost{AbilityType::SpeedBoost, "BOOST", Duration::Speed, 0};
    static constexpr CarAbility escape{AbilityType::Escapist, "NO POLICE", Duration::None, 2};
    static constexpr CarAbility shield{AbilityType::Armour, "SHIELD", Duration::Armour, 0};
    static constexpr CarAbility gunShield{AbilityType::Armour, "SHIELD", Duration::Armour, 1};
    static constexpr CarAbility coins{AbilityType::DoubleCoins, "2 x COINS", Duration::Double, 0};
    constexpr int kGunCar = 6;
    switch (carAbilityKind(car)) {
        case CarAbilityKind::SpeedBoost:
            return &boost;
        case CarAbilityKind::EscapeCops:
            return &escape;
        case CarAbilityKind::Shield:
            return car == kGunCar ? &gunShield : &shield;
        case CarAbilityKind::DoubleCoins:
            return &coins;
        case CarAbilityKind::None:
            break;
    }
    // Null is the normal answer for a car without an ability, and onStart handles it as such.
    return nullptr;
}

// Sound is optional here: without the service it is skipped, with no require check.
bool soundManagerPresent() { return static_cast<bool>(SoundManager::Instance); }

}  // namespace

const char* AbilitySystem::abilityTypeName(AbilityType type) {
    switch (type) {
        case AbilityType::Normal:
            return "Normal";
        case AbilityType::SpeedBoost:
            return "SpeedBoost";
        case AbilityType::Armour:
            return "Armour";
        case AbilityType::DoubleCoins:
            return "DoubleCoins";
        case AbilityType::Escapist:
            return "Escapist";
        case AbilityType::Flying:
            return "Flying";
    }
    // Reached only by a value outside the enum.
    return "";
}

void AbilitySystem::onCreate() {
    // invoke, cancelInvoke and isInvoking find the three End operations by these exact strings, so
    // a rename must change them all together.
    operation("EndSpeedAbility", [this] { EndSpeedAbility(); });
    operation("EndArmourAbility", [this] { EndArmourAbility(); });
    operation("EndDoubleCoinsAbility", [this] { EndDoubleCoinsAbility(); });
    operation("AdditinalAbility", [this] { AdditinalAbility(); });
    operation("AdditionalAbilityButton", [this] { AdditionalAbilityButton(); });
}

void AbilitySystem::onStart() {
    // A boost or shield cut off by a scene change never ran its end: switch the pair on here.
    setCollisions(true);

    _PickupSystem = getComponent<PickUpSystem>();
    Store& store = engine().store();
    // Read once: a car selected later in the store has no effect on this component until onStart
    // runs again.
    Carindex = store.getInt("ActiveCar");
    ShieldRenderer = Shield ? Shield->getComponent<Renderer>() : nullptr;

    if (const CarAbility* row = abilityOfCar(Carindex)) {
        abilityType = row->type;
        if (require(Ability_Text, "AbilitySystem: Ability_Text")) Ability_Text->text = row->label;
        CanSpawnPickup = true;
        // Only the duration of the car's own ability is read; the other two timers keep their
        // values.
        switch (row->duration) {
            case Duration::Speed:
                SpeedAbilityTimer = storedDuration(store, "Ability_Speed");
                break;
            case Duration::Armour:
                ArmourAbiltyTimer = storedDuration(store, "Ability_Armour");
                break;
            case Duration::Double:
                DoubleCoinAbilityTimer = storedDuration(store, "Ability_Double");
                break;
            case Duration::None:
                break;
        }
        AdditionalAbilityIndex = row->extraButton;
    } else {
        // Car 0 and any index outside the catalogue's 0 to 14: no ability and no pickups,
        // whatever the scene set (a stray index would otherwise place pickups that do nothing).
        if (Carindex != 0) abilityType = AbilityType::Normal;
        CanSpawnPickup = false;
        engine().log("NoAcive Ability, Car Index: " + std::to_string(Carindex));
    }

    if (soundManagerPresent()) SoundManager::Instance->StopSound();

    canUseAbility = false;
    // Either component may be missing; the abilities that need one check it when they start and
    // end.
    _controller = player ? player->getComponent<TestCharacterController>() : nullptr;
    _currencySystem = player ? player->getComponent<CurrencySystem>() : nullptr;
}

// The collision switch belongs to the physics engine, not to this component, so it has to be
// restored when the car goes in the middle of a boost or shield.
void AbilitySystem::onDestroy() { setCollisions(true); }

void AbilitySystem::onUpdate() {
    if (timerActive) StartTimer();
}

// Called on each update while timerActive is set. It moves only the bar and the cooldown; the
// ability itself is ended by its scheduled operation. With totalTime 10 and 4 seconds left, the
// bar stands at 0.4.
void AbilitySystem::StartTimer() {
    if (AbilityTimeLeft > 0) {
        AbilityTimeLeft -= engine().time().deltaTime;
        float part = AbilityTimeLeft / totalTime;
        if (!std::isfinite(part)) part = 1;  // an endless duration keeps the bar full
        if (CooldownBar) {
            CooldownBar->transform().setLocalScale({part, 1, 1});
            // The fill shows the same part, clamped to what a bar can show.
            if (auto* image = CooldownBar->getComponent<Image>()) image->setFillAmount(part);
        }
    } else {
        // Runs on the update after the time has reached 0 or less: the bar jumps back to full and
        // clearing timerActive lets the next pickup count. A duration of 0 comes straight here.
        if (CooldownBar) {
            CooldownBar->transform().setLocalScale({1, 1, 1});
            if (auto* image = CooldownBar->getComponent<Image>()) image->setFillAmount(1);
        }
        timerActive = false;
    }
}

void AbilitySystem::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag("AbilityPickup")) return;
    // The cooldown gate. Only the boost, the shield and the double coins set timerActive, so a
    // Normal or Escapist car does not close it.
    if (!timerActive) {
        if (require(PlayerLevelSystem::PLSinstance, "AbilitySystem: the experience service"))
            PlayerLevelSystem::PLSinstance->AddXP(pickupXP);
        canUseAbility = true;
        show(AbilityButton, true, "AbilitySystem: AbilityButton");
        // Must come before ActivateAbilty, because DoubleCoinsAbility switches spawning on again
        // during that call.
        CanSpawnPickup = false;
        ActivateAbilty();
    }
    // Taken during the cooldown, a pickup is lost without effect.
    other.object().setActive(false);
}

void AbilitySystem::ActivateAbilty() {
    if (!canUseAbility) {
        engine().log("Can Not Use Ability");
        return;
    }
    // Spent before the ability starts, so one pickup gives one activation; a further call only
    // logs until the next pickup sets the flag.
    canUseAbility = false;
    switch (abilityType) {
        case AbilityType::Normal:
            engine().log("Normal Vehicle");
            engine().log("Normal Vehicle");
            break;
        case AbilityType::SpeedBoost:
            engine().log("Speedster Vehicle");
            SpeedAbility();
            break;
        case AbilityType::Armour:
            engine().log("Tank Vehicle");
            ArmourAbilty();
            break;
        case AbilityType::DoubleCoins:
            engine().log("Double Money Vehicle");
            DoubleCoinsAbility();
            break;
        case AbilityType::Escapist:
            engine().log("Escape Artist Vehicle");
            EscapeCopsAbility();
            break;
        case AbilityType::Flying:
            break;
    }
}

void AbilitySystem::SpeedAbility() {
    if (!require(_controller, "AbilitySystem: the TestCharacterController of player")) return;
    // Saved before the boost is added; saved afterwards, the end would restore the boosted speed.
    tempFloat = _controller->movementSpeed;
    speedAbilityActive = true;
    setCollisions(false);
    timerActive = true;
    // Both values start equal, so the bar begins at 1, and the end below is scheduled for the same
    // length.
    AbilityTimeLeft = totalTime = SpeedAbilityTimer;
    _controller->movementSpeed = tempFloat + speedBoostPerSecond;
    engine().log("This is Start of Speed Ab move speed: " + formatFloat(_controller->_movementSpeed));
    invoke("EndSpeedAbility", SpeedAbilityTimer);
    setShieldColour(NitroColour);
    show(Shield, true, "AbilitySystem: Shield");
}

void AbilitySystem::EndSpeedAbility() {
    if (require(_controller, "AbilitySystem: the TestCharacterController of player")) {
        // Puts back the saved speed rather than subtracting the boost, so a change made to
        // movementSpeed during the boost does not last.
        _controller->movementSpeed = tempFloat;
        engine().log("This is End of Speed Ab move speed: " + formatFloat(_controller->_movementSpeed));
    }
    speedAbilityActive = false;
    setCollisions(true);
    show(AbilityButton, false, "AbilitySystem: AbilityButton");
    CanSpawnPickup = true;
    show(Shield, false, "AbilitySystem: Shield");
}

void AbilitySystem::CancelSpeedAbility() {
    // Without a running boost, the end would write an old tempFloat into the speed and turn
    // collisions on during a shield.
    if (!speedAbilityActive) return;
    // Cancelled first, or the pending end would still fire and could cut a later boost short. The
    // bar is left to run on, so pickups stay blocked until it is done.
    cancelInvoke("EndSpeedAbility");
    EndSpeedAbility();
    show(Shield, false, "AbilitySystem: Shield");
}

// Uses the same collision switch and Shield object as the boost, told apart by colour. It changes
// no speed, so it needs no controller and saves nothing.
void AbilitySystem::ArmourAbilty() {
    engine().log("Start Armour Ability");
    setCollisions(false);
    timerActive = true;
    AbilityTimeLeft = totalTime = ArmourAbiltyTimer;
    invoke("EndArmourAbility", ArmourAbiltyTimer);
    setShieldColour(ShieldColour);
    show(Shield, true, "AbilitySystem: Shield");
}

void AbilitySystem::EndArmourAbility() {
    engine().log("End Armour Ability");
    setCollisions(true);
    show(AbilityButton, false, "AbilitySystem: AbilityButton");
    CanSpawnPickup = true;
    show(Shield, false, "AbilitySystem: Shield");
}

void AbilitySystem::DoubleCoinsAbility() {
    engine().log("Double Coins Active");
    if (require(_currencySystem, "AbilitySystem: the CurrencySystem of player")) {
        // Saved for the end: a multiplier of 3 becomes 6 and goes back to 3.
        tempInt = _currencySystem->multiplier;
        _currencySystem->multiplier = tempInt * 2;
    }
    timerActive = true;
    AbilityTimeLeft = totalTime = DoubleCoinAbilityTimer;
    invoke("EndDoubleCoinsAbility", DoubleCoinAbilityTimer);
    // Unlike the boost and the shield, pickups may spawn again from the start, which is why the
    // end does not touch this flag. One taken before the bar runs out still gives nothing.
    CanSpawnPickup = true;
}

void AbilitySystem::EndDoubleCoinsAbility() {
    engine().log("Double Coins Inactive");
    if (require(_currencySystem, "AbilitySystem: the CurrencySystem of player"))
        _currencySystem->multiplier = tempInt;
    show(AbilityButton, false, "AbilitySystem: AbilityButton");
}

// Has no timer. During a chase the escape is spent at once; otherwise CanEscapeCop and the button
// stay on until UseEscapeCopsAbility is called.
void AbilitySystem::EscapeCopsAbility() {
    CanEscapeCop = true;
    if (require(_PickupSystem, "AbilitySystem: the PickUpSystem of this car") &&
        _PickupSystem->CopIsChasing) {
        _PickupSystem->CancelCopChase();
        UseEscapeCopsAbility();
    }
}

void AbilitySystem::UseEscapeCopsAbility() {
    CanEscapeCop = false;
    show(AbilityButton, false, "AbilitySystem: AbilityButton");
}

void AbilitySystem::AdditionalAbilityButton() {
    for (size_t i = 0; i < AdditionalAbilities.size(); ++i) {
        Object* button = AdditionalAbilities[i].get();
        // An empty slot is skipped but keeps its place, so AdditionalAbilityIndex still counts it.
        if (!button) continue;
        // A button listed twice is judged by its first place. With the list A, B, A and index 0, A
        // is activated both times and only B is destroyed; judged by its own place, the last A
        // would be destroyed.
        auto first =
            std::find(AdditionalAbilities.begin(), AdditionalAbilities.end(), AdditionalAbilities[i]);
        if (first - AdditionalAbilities.begin() == AdditionalAbilityIndex)
            button->setActive(true);
        else
            engine().destroy(*button);
    }
}

void AbilitySystem::AdditinalAbility() {
    // Without the sound service the press does nothing at all, vibration and effects included.
    if (!soundManagerPresent()) return;
    SoundManager& sound = *SoundManager::Instance;
    switch (AdditionalAbilityIndex) {
        case 0:
            sound.PlaySound(HootSound);
            engine().device().vibrate();
            break;
        case 1:
            sound.PlaySound(ShootSound);
            engine().device().vibrate();
            if (ShootEffect) ShootEffect->play();
            break;
        case 2:
            if (!require(SirensVFX, "AbilitySystem: SirensVFX")) return;
            // The active state of SirensVFX is the siren's only on/off memory, so each press flips
            // light and sound together.
            if (SirensVFX->activeSelf()) {
                SirensVFX->setActive(false);
                sound.StopSound();
            } else {
                sound.PlaySound(SirenSound);
                SirensVFX->setActive(true);
            }
            break;
        default:
            break;
    }
}

// A pending end is what marks an ability as running. The escape schedules none, so it does not
// count here.
bool AbilitySystem::timedAbilityRuns() const {
    return isInvoking("EndSpeedAbility") || isInvoking("EndArmourAbility") ||
           isInvoking("EndDoubleCoinsAbility");
}

void AbilitySystem::writeState(StateWriter& out) const {
    out.field("ability", abilityTypeName(abilityType));
    out.field("ability_active", timedAbilityRuns());
    // The last step can pass zero: 0.01 s left less a 0.016 s frame is -0.006, which is reported
    // as 0.
    out.field("ability_left", timerActive ? std::max(AbilityTimeLeft, 0.0f) : 0.0f);
    out.field("can_escape", CanEscapeCop);
}

void AbilitySystem::setCollisions(bool on) {
    // The engine's flag means ignore, hence the negation. It applies to the two layers as a whole,
    // not just to this car's collider.
    engine().physics().ignoreLayerCollision(carLayer, obstructionLayer, !on);
}

void AbilitySystem::setShieldColour(Color colour) {
    // The material is shared, so the colour stays after the ability ends and shows on any other
    // renderer using it; boost and shield therefore each set theirs before showing the Shield.
    Material* material = ShieldRenderer ? ShieldRenderer->sharedMaterial() : nullptr;
    if (require(material, "AbilitySystem: the shared material of Shield's renderer"))
        material->setMainColor(colour);
}

// A missing object skips the call, so the rest of an ability's start or end still runs; what is
// the text handed to require.
void AbilitySystem::show(const Handle<Object>& o, bool shown, const char* what) {
    if (require(o, what)) o->setActive(shown);
}
