/*
 * Runs a delivery cycle around the consumed flag. ReactivatePassenger clears the flag and shows
 * the marker, the stop timer then calls PassengerDropped through fire, and ResetAnimation tidies
 * the figure away 5 seconds later.
 */
#include "openworld/OpenWorldDropOff.h"

#include "openworld/OpenWorldCurrencyManager.h"
#include "openworld/OpenWorldMissionSystem.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "progression/LevelUIManager.h"

OpenWorldDropOff::OpenWorldDropOff() {
    consumed = true;  // unarmed until a pick-up arms it
    operation("PassengerDropped", [this] { PassengerDropped(); });
    operation("ResetAnimation", [this] { ResetAnimation(); });
    operation("ReactivatePassenger", [this] { ReactivatePassenger(); });
}

void OpenWorldDropOff::PassengerDropped() {
    if (passenger) passenger->setActive(true);
    if (PassengerDropOffAnim) {
        PassengerDropOffAnim->setTrigger("isPassengerBoarding");
        PassengerDropOffAnim->setBool("EnterWalk", true);
    }
    if (passengerDropoffIcon) passengerDropoffIcon->setActive(false);
    // The name must match the operation registered in the constructor. The delay leaves the figure
    // visible for its walk before it is hidden.
    invoke("ResetAnimation", 5);
    // The payout also counts its coins for the mission board, so a delivery with CoinsPayout 50
    // can advance a Coins mission by 50 and, through the call below, a PassengersDrop mission by
    // 1.
    OpenWorldCurrencyManager::payOut(*this, CoinsPayout, "the open-world wallet for a delivery");
    if (require(OpenWorldMissionSystem::OWMSinstance, "the open-world mission board for a delivery"))
        OpenWorldMissionSystem::OWMSinstance->AddPassengerDrop();
    LevelUIManager::grantXP(XPPayout, _LevelUIManager);
}

// Leaves consumed and the marker alone, so a reset still pending from the last delivery does not
// disarm a point that was armed again meanwhile.
void OpenWorldDropOff::ResetAnimation() {
    if (passenger) passenger->setActive(false);
    if (PassengerLocal) {
        PassengerLocal->transform().setLocalPosition({});
        PassengerLocal->transform().setLocalRotation(Quat::identity());
    }
    if (PassengerDropOffAnim) {
        PassengerDropOffAnim->setBool("EnterWalk", false);
        PassengerDropOffAnim->setTrigger("Reset");
    }
}

void OpenWorldDropOff::ReactivatePassenger() {
    showBar(0);
    if (passenger) passenger->setActive(false);
    if (passengerDropoffIcon) passengerDropoffIcon->setActive(true);
    consumed = false;
}
