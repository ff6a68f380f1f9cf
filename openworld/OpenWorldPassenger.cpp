/*
 * Runs the pick-up side of a stop point: the inherited timer calls fire(), which leads to
 * PassengerCollected() for the rewards, and two delayed operations then clear the boarded figure
 * and offer the next one. The base class marks the point consumed once fire() returns;
 * ReactivatePassenger() clears that mark.
 */
#include "openworld/OpenWorldPassenger.h"

#include "openworld/OpenWorldCurrencyManager.h"
#include "openworld/OpenWorldDropOff.h"
#include "openworld/OpenWorldMissionSystem.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "progression/LevelUIManager.h"

OpenWorldPassenger::OpenWorldPassenger() {
    operation("PassengerCollected", [this] { PassengerCollected(); });
    operation("ResetAnimation", [this] { ResetAnimation(); });
    operation("ReactivatePassenger", [this] { ReactivatePassenger(); });
}

void OpenWorldPassenger::PassengerCollected() {
    if (passengerPickupIcon) passengerPickupIcon->setActive(false);
    OpenWorldCurrencyManager::payOut(*this, CoinsPayout, "the open-world wallet for a pick-up");
    // cooldowntime has to exceed the 0.6 s of the reset below: at 0.5 the new figure would be
    // hidden again 0.1 s after it appears.
    invoke("ReactivatePassenger", cooldowntime);
    invoke("ResetAnimation", 0.6);
    if (require(OWDO, "OpenWorldPassenger.OWDO (the paired drop-off)")) OWDO->ReactivatePassenger();
    if (PickupAnimator) PickupAnimator->setTrigger("isPassengerBoarding");
    if (require(OpenWorldMissionSystem::OWMSinstance, "the open-world mission board for a pick-up"))
        OpenWorldMissionSystem::OWMSinstance->AddPassenger();
    LevelUIManager::grantXP(XPPayout, _LevelUIManager);
}

void OpenWorldPassenger::ResetAnimation() {
    if (passenger) passenger->setActive(false);
    if (AnimatedPassenger) {
        AnimatedPassenger->transform().setLocalPosition({});
        AnimatedPassenger->transform().setLocalRotation(Quat::identity());
    }
}

void OpenWorldPassenger::ReactivatePassenger() {
    // The bar keeps its last fill through the cooldown, since the base class ignores exits while
    // consumed is set.
    showBar(0);
    if (passenger) passenger->setActive(true);
    if (passengerPickupIcon) passengerPickupIcon->setActive(true);
    consumed = false;
}
