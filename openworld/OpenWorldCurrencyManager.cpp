/*
 * Keeps the stored totals, the texts on screen and the mission board in step. A credit enters
 * through IncrementCoins, directly or by way of payOut, and goes to the board, then the store,
 * then the texts. The store is the authority: the coins and passengers fields are copies that
 * refreshDisplay reads afresh.
 */
#include "openworld/OpenWorldCurrencyManager.h"

#include "openworld/OpenWorldMissionSystem.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/SingleInstance.h"
#include "platform/Text.h"
#include "shell/SaturatingSum.h"
#include "shell/SoundManager.h"

namespace {

void play(const Handle<ParticleEffect>& effect) {
    if (effect) effect->play();
}

}  // namespace

OpenWorldCurrencyManager::OpenWorldCurrencyManager() {
    operation("IncrementPassengers", [this] { IncrementPassengers(1); });
}

void OpenWorldCurrencyManager::onStart() {
    claimLiveInstance(*this, /*keepAcrossLoads=*/false);  // a copy goes at the end of this frame
    refreshDisplay();
}

void OpenWorldCurrencyManager::IncrementCoins(int NumberOfCoins) {
    // Without a live board the credit ends here, with neither the balance nor the display changed.
    if (!require(OpenWorldMissionSystem::OWMSinstance, "the open-world mission board for credited coins"))
        return;
    OpenWorldMissionSystem::OWMSinstance->AddCoins(NumberOfCoins);
    Store& store = engine().store();
    // Added to the stored value, not to the coins field, which may be out of date: 120 stored and
    // 5 credited gives 125 even if the field still holds 100. Near the limit, 2147483640 plus 10
    // gives 2147483647.
    coins = saturatingSum(store.getInt("Main Amount"), NumberOfCoins);
    store.setInt("Main Amount", coins);
    refreshDisplay();
}

void OpenWorldCurrencyManager::IncrementPassengers(int NumberOfPassengers) {
    Store& store = engine().store();
    passengers = saturatingSum(store.getInt("TotalPassengerCount"), NumberOfPassengers);
    store.setInt("TotalPassengerCount", passengers);
    refreshDisplay();
}

void OpenWorldCurrencyManager::refreshDisplay() {
    const Store& store = engine().store();
    coins = store.getInt("Main Amount");
    passengers = store.getInt("TotalPassengerCount");
    std::string balance = std::to_string(coins);
    if (Coins_Text) Coins_Text->text = balance;
    if (Coins_Shadow) Coins_Shadow->text = balance;
    if (Passenger_Count) Passenger_Count->text = std::to_string(passengers);
}

void OpenWorldCurrencyManager::PlayCoinCollectVFX() {
    play(CoinSpark);
    play(SingleCoinEffect);
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(CoinCollectClip);
}

void OpenWorldCurrencyManager::PlayPassengerCollectDropVFX() {
    play(MultipleCoinsEffect);
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(CoinsCollectClip);
}

void OpenWorldCurrencyManager::payOut(const Component& from, int coins, std::string_view what) {
    // This method is static and has no component of its own, so the check runs through `from`, and
    // the message names the caller's missing wallet.
    if (!from.require(OWCMInstance, what)) return;
    OWCMInstance->IncrementCoins(coins);
    OWCMInstance->PlayPassengerCollectDropVFX();
}

void OpenWorldCurrencyManager::writeState(StateWriter& out) const {
    // A copy waiting for its removal writes nothing, so it cannot report the wallet fields a
    // second time.
    if (OWCMInstance.get() != this) return;
    out.field("wallet.coins", coins);
    out.field("wallet.passengers", passengers);
}
