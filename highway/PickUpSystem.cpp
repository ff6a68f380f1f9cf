#include "highway/PickUpSystem.h"

#include <algorithm>
#include <string>

#include "highway/CurrencySystem.h"
#include "highway/PassengerManager.h"
#include "highway/TestCharacterController.h"
#include "highway/Test_Robot.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/GameServices.h"
#include "platform/ParticleEffect.h"
#include "platform/Text.h"
#include "progression/MissionsSystem.h"
#include "shell/PlayerLevelSystem.h"
#include "shell/SoundManager.h"

namespace {

constexpr int kPointCoins = 3;
constexpr int kPassengerCoins = 7;
constexpr int kPointXP = 5;
constexpr int kPassengerXP = 10;
constexpr int kLightXP = 10;
constexpr int kEscapeXP = 20;
constexpr int kLunchboxXP = 45;
constexpr float kChaseSpeedBoost = 10;
constexpr double kPointHideSeconds = 0.5;

void addXP(Engine& engine, int xp) {
    if (require(engine, PlayerLevelSystem::PLSinstance, "PickUpSystem: the experience service"))
        PlayerLevelSystem::PLSinstance->AddXP(xp);
}

MissionsSystem* missions(Engine& engine) {
    MissionsSystem* board = MissionsSystem::MSinstance.get();
    return require(engine, board, "PickUpSystem: the highway mission board") ? board : nullptr;
}

void playSound(Engine& engine, const std::string& clip) {
    if (require(engine, SoundManager::Instance, "PickUpSystem: the sound manager"))
        SoundManager::Instance->PlaySound(clip);
}

void playEffect(Engine& engine, const Handle<ParticleEffect>& effect, const char* what) {
    if (require(engine, effect, what)) effect->play();
}

}  // namespace

void PickUpSystem::onCreate() {
    copsEscaped = 0;
    passengerCount = 0;
    greenLightPassed = 0;
    operation("CopChase", [this] { CopChase(); });
    operation("Escaped", [this] { Escaped(); });
    operation("DeactivatePickUpPoint", [this] { DeactivatePickUpPoint(); });
    operation("CancelCopChase", [this] { CancelCopChase(); });
    leftPoints_.reserve(8);
}

void PickUpSystem::onStart() {
    TotalPassengerCount = engine().store().getInt("TotalPassengerCount");
    if (PassengerCountText) PassengerCountText->text = std::to_string(TotalPassengerCount);
    copsEscaped = 0;
    passengerCount = 0;
    greenLightPassed = 0;
    controller = getComponent<TestCharacterController>();
    require(controller, "PickUpSystem: controller");  // checked once here: onTriggerStay runs every step
    currencySystem = getComponent<CurrencySystem>();
    engine().gameServices().reportScore(leaderboard_passengers_collected, TotalPassengerCount);
}

void PickUpSystem::showBrakeButton(bool shown) {
    if (require(controller, "PickUpSystem: controller") &&
        require(controller->breakButton, "PickUpSystem: the controller's breakButton"))
        controller->breakButton->setActive(shown);
}

void PickUpSystem::setPrompt(const char* text) {
    if (require(controller, "PickUpSystem: controller") &&
        require(controller->BreakInstruction, "PickUpSystem: the controller's BreakInstruction"))
        controller->BreakInstruction->text = text;
}

void PickUpSystem::onTriggerEnter(Collider& other) {
    if (other.compareTag("PickUpPoint")) {
        if (reenter(other.object().parent())) return;
        playSound(engine(), _coinCollectClip);
        showBrakeButton(true);
        setPrompt("TAP!");
        used = false;
        pickUpPoint = other.object().parent();
        EnterPassengerCollect.invoke();
        if (require(currencySystem, "PickUpSystem: currencySystem")) {
            currencySystem->run_amount =
                currencySystem->Addition_Function(kPointCoins, currencySystem->run_amount);
            currencySystem->Ulko_AddCoins(kPointCoins);
        }
        playEffect(engine(), CoinEffect, "PickUpSystem: CoinEffect");
        addXP(engine(), kPointXP);
        if (MissionsSystem* board = missions(engine())) board->AddPassenger();
    }
    if (other.compareTag("Robot")) {
        if (CancelSpeedAbility) CancelSpeedAbility();
        Test_Robot* light = other.getComponent<Test_Robot>();
        if (require(light, "PickUpSystem: the Test_Robot of the light entered") && light->RedLightON &&
            !CopIsChasing) {
            showBrakeButton(true);
            setPrompt("HOLD!");
            EnterRobot.invoke();
        }
    }
    if (other.compareTag("LunchBox")) enterLunchBox(other);
}

namespace {

// The passenger figure (child 1) is hidden once its passenger has boarded; the lane content
// shows it again when it places the point anew. A point without a figure counts as waiting.
bool passengerWaiting(const Object& point) {
    const Transform* figure = point.transform().child(1);
    return !figure || figure->object().activeSelf();
}

}  // namespace

// A point left but not yet hidden is the same visit when the car comes back into it: its hide
// still comes 0.5 s after the exit, and it pays no second entry. Otherwise sliding out and back
// in would pay the entry, and board a passenger, again and again. The prompt comes back only
// while its passenger still waits.
bool PickUpSystem::leftPending(const Object* point) const {
    return point && std::any_of(leftPoints_.begin(), leftPoints_.end(),
                                [point](const LeftPoint& l) { return l.point.get() == point; });
}

bool PickUpSystem::reenter(Object* point) {
    if (!leftPending(point)) return false;
    pickUpPoint = point;
    used = !passengerWaiting(*point);
    if (!used) {
        showBrakeButton(true);
        setPrompt("TAP!");
    }
    return true;
}

// Only a box taken while a claim is due pays: the daily reward stops being due once claimed, so
// further boxes on the road that day are only cleared away.
void PickUpSystem::enterLunchBox(Collider& other) {
    const bool due = lunchboxClaimDue && lunchboxClaimDue();
    if (due && ButtonClaimReward) ButtonClaimReward();
    other.object().setActive(false);
    if (!due) return;
    playEffect(engine(), LunchboxEffect, "PickUpSystem: LunchboxEffect");
    addXP(engine(), kLunchboxXP);
}

void PickUpSystem::onTriggerStay(Collider& other) {
    if (!controller) return;  // reported at the first frame
    // A car that crashed inside a point keeps its prompt until the end screen: braking on the
    // wreck boards nobody, as nothing else is earned once the run is over.
    if (controller->isBraking && other.compareTag("PickUpPoint") && !used && !runOver()) {
        AddPassenger();
        used = true;
        controller->BreakPadUp();
    }
    if (!other.compareTag("Robot")) return;
    Test_Robot* light = other.getComponent<Test_Robot>();
    if (!light) return;  // reported when the car entered it
    if (!light->RedLightON) setPrompt("GO!");
    if (!controller->isBraking && !light->RedLightON) showBrakeButton(false);
    if (controller->isBraking) {
        // Braking inside any light during a chase is the catch, whatever the light's colour.
        if (!stoppedAtRed && CopIsChasing) {
            if (Collision_CopCatch)
                Collision_CopCatch();
            else
                engine().log("Caught by the police at a light (no run end yet: the run goes on)");
            stoppedAtRed = true;
            CaughtAtRobot.invoke();
        }
    } else if (!stoppedAtRed && light->RedLightON && !runOver()) {
        showBrakeButton(true);
    }
}

void PickUpSystem::onTriggerExit(Collider& other) {
    if (other.compareTag("PickUpPoint")) {
        showBrakeButton(false);
        if (require(controller, "PickUpSystem: controller") && controller->isBraking)
            controller->BreakPadUp();
        // The point left is the one to hide: by the time the delay runs the car may be inside a
        // newer point, which must stay. A point left again after coming back keeps the hide of
        // its first exit.
        Object* point = other.object().parent();
        if (!leftPending(point)) {
            leftPoints_.push_back({point, engine().time().time + kPointHideSeconds});
            invoke("DeactivatePickUpPoint", kPointHideSeconds);
        }
    }
    if (other.compareTag("Robot")) {
        Test_Robot* light = other.getComponent<Test_Robot>();
        if (require(light, "PickUpSystem: the Test_Robot of the light left")) exitRobot(*light);
    }
}

void PickUpSystem::exitRobot(Test_Robot& light) {
    addXP(engine(), kLightXP);
    if (MissionsSystem* board = missions(engine())) board->AddRobotPassed();
    showBrakeButton(false);
    const bool charge = CanEscapeCop && CanEscapeCop();
    if (light.RedLightON && !CopIsChasing && !charge) {
        CopIsChasing = true;
        if (require(controller, "PickUpSystem: controller")) controller->movementSpeed += kChaseSpeedBoost;
        if (require(Cops, "PickUpSystem: Cops")) Cops->setActive(true);
        invoke("CopChase", CopChaseDuration);
        invoke("Escaped", CopChaseDuration);
    }
    if (charge && light.RedLightON && UseEscapeCopsAbility) UseEscapeCopsAbility();
    if (!light.RedLightON) ++greenLightPassed;
}

void PickUpSystem::CopChase() {
    CopIsChasing = false;
    if (require(controller, "PickUpSystem: controller")) controller->movementSpeed -= kChaseSpeedBoost;
    if (require(Cops, "PickUpSystem: Cops")) Cops->setActive(false);
    if (runOver()) return;
    addXP(engine(), kEscapeXP);
    if (MissionsSystem* board = missions(engine())) board->AddCopsEscaped();
}

void PickUpSystem::Escaped() {
    if (!runOver()) ++copsEscaped;
}

void PickUpSystem::CancelCopChase() {
    cancelInvoke("CopChase");
    cancelInvoke("Escaped");
    CopIsChasing = false;
    if (require(Cops, "PickUpSystem: Cops")) Cops->setActive(false);
}

void PickUpSystem::AddPassenger() {
    ++passengerCount;
    ++TotalPassengerCount;
    engine().store().setInt("TotalPassengerCount", TotalPassengerCount);
    if (PassengerCountText) PassengerCountText->text = std::to_string(TotalPassengerCount);
    playSound(engine(), _passengerCollectClip);
    if (require(currencySystem, "PickUpSystem: currencySystem")) {
        currencySystem->run_amount =
            currencySystem->Addition_Function(kPassengerCoins, currencySystem->run_amount);
        currencySystem->Ulko_AddCoins(kPassengerCoins);
    }
    engine().log("Passenger Picked Up");
    playEffect(engine(), CoinsEffect, "PickUpSystem: CoinsEffect");
    addXP(engine(), kPassengerXP);
    Object* figure = nullptr;
    if (Transform* child = pickUpPoint ? pickUpPoint->transform().child(1) : nullptr)
        figure = &child->object();
    PassengerManager* manager = figure ? figure->getComponent<PassengerManager>() : nullptr;
    if (require(manager, "PickUpSystem: the PassengerManager on child 1 of pickUpPoint"))
        manager->PlayCharacterJump();
}

void PickUpSystem::DeactivatePickUpPoint() {
    const double now = engine().time().time;
    size_t due = 0;
    while (due < leftPoints_.size() && leftPoints_[due].due <= now + 1e-6) {
        if (Object* point = leftPoints_[due].point.get()) point->setActive(false);
        ++due;
    }
    leftPoints_.erase(leftPoints_.begin(), leftPoints_.begin() + long(due));
}

void PickUpSystem::writeState(StateWriter& out) const {
    out.field("passengers", passengerCount);
    out.field("chase", CopIsChasing);
    out.field("escapes", copsEscaped);
    out.field("green_lights", greenLightPassed);
    const bool prompted = controller && controller->breakButton &&
                          controller->breakButton->activeInHierarchy() && controller->BreakInstruction;
    out.field("prompt", prompted ? controller->BreakInstruction->text : std::string("none"));
    if (out.wants("light")) out.field("light", lightAhead());  // a search of the scene
}

// The light whose trigger the car is in, else the nearest one ahead: the one with the nearest
// near end among those whose far end the car has not passed.
const char* PickUpSystem::lightAhead() const {
    const Collider* body = getComponent<Collider>();
    const float carBack = body ? body->bounds().min.z : transform().position().z;
    const Test_Robot* nearest = nullptr;
    float nearestZ = 0;
    for (const Test_Robot* light : engine().findObjectsOfType<Test_Robot>()) {
        const Collider* trigger = light->getComponent<Collider>();
        const float z = light->transform().position().z;
        const float nearEnd = trigger ? trigger->bounds().min.z : z;
        const float farEnd = trigger ? trigger->bounds().max.z : z;
        if (farEnd > carBack && (!nearest || nearEnd < nearestZ)) {
            nearest = light;
            nearestZ = nearEnd;
        }
    }
    return nearest ? (nearest->RedLightON ? "red" : "green") : "none";
}
