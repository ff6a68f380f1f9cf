/*
 * Takes the coin away when the player enters, credits it through the wallet, and starts a routine
 * that brings it back.
 */
#include "openworld/OpenWorldCoin.h"

#include "openworld/OpenWorldCurrencyManager.h"
#include "platform/Collider.h"
#include "platform/Engine.h"

void OpenWorldCoin::onTriggerEnter(Collider& other) {
    if (!other.compareTag("Player") || !Active) return;
    // Cleared before the wallet is called, so further entries are ignored until ComeBack sets it
    // again: taken at 20 s of game time, back at 30 s.
    Active = false;
    if (Coin) Coin->setActive(false);
    if (require(OpenWorldCurrencyManager::OWCMInstance, "the open-world wallet for a coin")) {
        OpenWorldCurrencyManager::OWCMInstance->IncrementCoins(1);
        OpenWorldCurrencyManager::OWCMInstance->PlayCoinCollectVFX();
    }
    startRoutine(ComeBack());
}

Routine OpenWorldCoin::ComeBack() {
    co_await Wait::seconds(delaySeconds);
    if (Coin) Coin->setActive(true);
    Active = true;
}

void OpenWorldCoin::writeState(StateWriter& out) const { out.field("coin." + name() + ".active", Active); }
