#include "openworld/OpenWorldPassenger.h"

#include "openworld/OpenWorldCurrencyManager.h"
#include "openworld/OpenWorldDropOff.h"
#include "openworld/OpenWorldMissionSystem.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "progression/LevelUIManager.h"
#include "shell/PlayerLevelSystem.h"

OpenWorldPassenger::OpenWorldPassenger() {
    operation("PassengerCollected", [this] { PassengerCollected(); });
    operation("ResetAnimation", [this] { ResetAnimation(); });
    operation("ReactivatePassenger", [this] { ReactivatePassenger(); });
}

void OpenWorldPassenger::PassengerCollected() {
    if (passengerPickupIcon) passengerPickupIcon->setActive(false);
    if (require(OpenWorldCurrencyManager::OWCMInstance, "the open-world wallet for a pick-up")) {
        OpenWorldCurrencyManager::OWCMInstance->IncrementCoins(CoinsPayout);
        OpenWorldCurrencyManager::OWCMInstance->PlayPassengerCollectDropVFX();
    }
    invoke("ReactivatePassenger", cooldowntime);
    invoke("ResetAnimation", 0.6);
    if (require(OWDO, "OpenWorldPassenger.OWDO (the paired drop-off)")) OWDO->ReactivatePassenger();
    if (PickupAnimator) PickupAnimator->setTrigger("isPassengerBoarding");
    if (require(OpenWorldMissionSystem::OWMSinstance, "the open-world mission board for a pick-up"))
        OpenWorldMissionSystem::OWMSinstance->AddPassenger();
    if (PlayerLevelSystem::PLSinstance) {
        PlayerLevelSystem::PLSinstance->AddXP(XPPayout);
        if (_LevelUIManager) _LevelUIManager->UpdateProgressBar();
    }
}

void OpenWorldPassenger::ResetAnimation() {
    if (passenger) passenger->setActive(false);
    if (AnimatedPassenger) {
        AnimatedPassenger->transform().setLocalPosition({});
        AnimatedPassenger->transform().setLocalRotation(Quat::identity());
    }
}

void OpenWorldPassenger::ReactivatePassenger() {
    showBar(0);
    if (passenger) passenger->setActive(true);
    if (passengerPickupIcon) passengerPickupIcon->setActive(true);
    consumed = false;
}
