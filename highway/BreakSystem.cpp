/*
 * Brakes the car by spending pads, working through the movementSpeed and game_over of the
 * controller on the same object. BreakPadDown saves the speed, sets game_over and starts a slide
 * that onUpdate carries towards zero; BreakPadUp puts the speed back and lets the car drive again.
 * Since game_over can also be set or cleared elsewhere, stoppedCar_ remembers whether this brake
 * set it.
 */
#include "highway/BreakSystem.h"

#include "highway/GameEndSystem.h"
#include "highway/TestCharacterController.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Input.h"

namespace {
const Color kGreen{0, 1, 0, 1};
const Color kYellow{1, 0.92156863f, 0.015686275f, 1};
const Color kRed{1, 0, 0, 1};
const Color kBlack{0, 0, 0, 1};
}  // namespace

void BreakSystem::onCreate() {
    operation("BreakPadDown", [this] { BreakPadDown(); });
    operation("BreakPadUp", [this] { BreakPadUp(); });
}

void BreakSystem::onStart() {
    if (require(brakePads, "BreakSystem: brakePads")) brakeImage = brakePads->getComponent<Image>();
    controller = getComponent<TestCharacterController>();
    require(controller, "BreakSystem: the TestCharacterController on " + name());
    runEnd_ = getComponent<GameEndSystem>();
    applyPadColour();
}

void BreakSystem::onUpdate() {
    const Input& in = engine().input();
    if (in.getKeyDown(Key::B) && brakesAmount >= 1) BreakPadDown();
    // Needs no pad check: BreakPadUp returns at once when no brake is held.
    if (in.getKeyUp(Key::B)) BreakPadUp();

    if (!CanLerp || !controller) return;
    // Something else drove the car on (a restart from the end screen): the slide would hold
    // the new run's speed down, so it stops here.
    if (!controller->game_over) {
        CanLerp = false;
        return;
    }
    LerpOfBreak += BreakingSpeed * engine().time().deltaTime;
    // Falls in a straight line from the saved speed: 20 at LerpOfBreak 0.25 gives 15. The clamp
    // keeps the last step, which passes 1, from making the speed negative.
    controller->movementSpeed = _movementSpeed * (1 - mathf::clamp01(LerpOfBreak));
    if (LerpOfBreak > 1) {
        CanLerp = false;
        LerpOfBreak = 0;
    }
}

void BreakSystem::BreakPadDown() {
    if (brakesAmount < 1 || !controller) return;
    // A second press during a pad brake finds game_over set by the first: still this brake's.
    stoppedCar_ = (isBraking && stoppedCar_) || !controller->game_over;
    isBraking = true;
    _movementSpeed = controller->movementSpeed;
    controller->game_over = true;
    CanLerp = true;
    takePad();
}

void BreakSystem::BreakPadUp() {
    if (!isBraking) return;
    CanLerp = false;
    isBraking = false;
    if (!controller || !controller->game_over) return;  // driven on already: its speed stays
    controller->movementSpeed = _movementSpeed;
    // The car drives on only if this brake stopped it and the run has not ended meanwhile;
    // otherwise a release would restart a car halted for another reason.
    if (stoppedCar_ && !runEnded()) controller->game_over = false;
    stoppedCar_ = false;
}

// Without a GameEndSystem on the object the run counts as not ended.
bool BreakSystem::runEnded() const { return runEnd_ && runEnd_->endgame; }

// A pothole costs a pad without braking the car.
void BreakSystem::onTriggerEnter(Collider& other) {
    if (other.compareTag("Pothole")) takePad();
}

void BreakSystem::takePad() {
    if (brakesAmount < 1) return;
    --brakesAmount;
    applyPadColour();
}

// Also called at the first frame, so the icon matches the pads before one is spent.
void BreakSystem::applyPadColour() {
    if (!brakeImage) return;
    brakeImage->color = brakesAmount >= 3   ? kGreen
                        : brakesAmount == 2 ? kYellow
                        : brakesAmount == 1 ? kRed
                                            : kBlack;
}

void BreakSystem::writeState(StateWriter& w) const { w.field("pads", brakesAmount); }
