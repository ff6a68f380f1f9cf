/*
 * Keeps the stored coin balance and the run's own count in step as coins are picked up. The stored
 * "Main Amount" is the authority: each change reads it, writes a bounded result and calls
 * RefreshCoinAmountDisplay, which copies it to main_amount and both labels. The run's count lives
 * in memory alone.
 */
#include "highway/CurrencySystem.h"

#include <cstdint>
#include <limits>
#include <string>

#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/GameServices.h"
#include "platform/ParticleEffect.h"
#include "platform/Text.h"
#include "shell/SaturatingSum.h"
#include "shell/SoundManager.h"

void CurrencySystem::onStart() {
    run_amount = 0;
    multiplier = 1;
    main_amount = engine().store().getInt("Main Amount");
    RefreshCoinAmountDisplay();
    engine().gameServices().reportScore(leaderboard_highest_coin_balance, main_amount);
}

void CurrencySystem::onTriggerEnter(Collider& other) {
    if (!other.compareTag("Coin") && !other.compareTag("Coin2")) return;
    // With multiplier 2 and 14 run coins, a pickup leaves 16 here and adds the same 2 to the
    // stored balance below.
    run_amount = Addition_Function(multiplier, run_amount);
    // A missing sound or spark costs only itself: the coin is still taken and paid for.
    if (require(SoundManager::Instance, "CurrencySystem: the sound manager"))
        SoundManager::Instance->PlaySound(_coinCollectClip);
    if (require(Spark_CoinPickup, "CurrencySystem: Spark_CoinPickup")) Spark_CoinPickup->play();
    other.object().setActive(false);
    Ulko_AddCoins(multiplier);
}

void CurrencySystem::Ulko_AddCoins(int AddAmount) {
    Store& store = engine().store();
    store.setInt("Main Amount", saturatingSum(store.getInt("Main Amount"), AddAmount));
    RefreshCoinAmountDisplay();
}

void CurrencySystem::Ulko_DeductCoins(int deductAmount) {
    Store& store = engine().store();
    const int balance = store.getInt("Main Amount");
    // Comparing first stops a balance at 0: 30 less 50 stores 0, while 80 less 50 stores 30. The
    // saturating difference matters for a negative amount, which raises the balance.
    store.setInt("Main Amount", balance < deductAmount ? 0 : saturatingDifference(balance, deductAmount));
    RefreshCoinAmountDisplay();
}

int CurrencySystem::Addition_Function(int coins_to_add, int current_coins) {
    Animator* icon = coinIcon ? coinIcon->getComponent<Animator>() : nullptr;
    // Without an Animator the sum is still returned, so the coin counts.
    if (require(icon, "CurrencySystem: the Animator of coinIcon")) icon->setTrigger("isRotating");
    return saturatingSum(coins_to_add, current_coins);
}

void CurrencySystem::RefreshCoinAmountDisplay() {
    main_amount = engine().store().getInt("Main Amount");
    const std::string shown = std::to_string(main_amount);
    if (require(run_amount_text, "CurrencySystem: run_amount_text")) run_amount_text->text = shown;
    if (require(run_amount_shadow, "CurrencySystem: run_amount_shadow")) run_amount_shadow->text = shown;
}

void CurrencySystem::writeState(StateWriter& out) const {
    out.field("run_coins", run_amount);
    out.field("multiplier", multiplier);
    out.field("balance", main_amount);
}
