#pragma once
#include <string>

#include "platform/Component.h"

class Collider;
class ParticleEffect;
class Text;

/// The highway's coins, on the player's car: counts the run's coins, holds the coin multiplier,
/// and is the highway's gate to the stored balance "Main Amount" (int, missing reads as 0), which
/// it shows in two labels and reports once per scene start to the highest-coin-balance
/// leaderboard. A coin pickup (a trigger tagged "Coin" or "Coin2") raises the run's coins and
/// the stored balance at once by `multiplier`. Sums are held within 32 bits instead of wrapping.
class CurrencySystem : public Component {
public:
    /// The stored balance as read last; what the labels show.
    int main_amount = 0;
    /// Coins earned in the current run; 0 at the first frame and after a restart. Not stored.
    int run_amount = 0;
    /// Coins one coin pickup is worth; 1 at the first frame (the double-coins ability doubles it).
    int multiplier = 1;
    /// Shows the stored balance in decimal (not the run's coins, whatever the name says).
    Handle<Text> run_amount_text;
    /// The same text again, as the label's shadow.
    Handle<Text> run_amount_shadow;
    /// Plays once for each coin pickup.
    Handle<ParticleEffect> Spark_CoinPickup;
    /// The interface's coin icon; its Animator gets the trigger "isRotating" whenever run coins
    /// are added.
    Handle<Object> coinIcon;
    /// The coin sound, played through the sound manager.
    std::string _coinCollectClip;

    /// Leaderboard that receives the stored balance (configuration).
    static constexpr const char* leaderboard_highest_coin_balance = "leaderboard_highest_coin_balance";

    /// Reads "Main Amount", adds `AddAmount` (held at the 32-bit bounds), stores the sum and
    /// refreshes the labels. The run's coins are not touched.
    void Ulko_AddCoins(int AddAmount);
    /// Reads "Main Amount" as b and stores 0 when b < `deductAmount`, else b - `deductAmount`;
    /// then refreshes the labels. A deduction of 0 only refreshes them.
    void Ulko_DeductCoins(int deductAmount);
    /// Fires "isRotating" on the coin icon and returns `coins_to_add` + `current_coins` (held at
    /// the 32-bit bounds). Stores nothing: the caller writes the result to run_amount.
    int Addition_Function(int coins_to_add, int current_coins);
    /// main_amount = stored "Main Amount"; both labels show it in decimal.
    void RefreshCoinAmountDisplay();

    /// `run_coins`, `multiplier`, `balance` (main_amount).
    void writeState(StateWriter& out) const override;

protected:
    /// run_amount 0, multiplier 1, the labels from the store, then the leaderboard report
    /// (its result is never looked at).
    void onStart() override;
    /// A coin: run coins + multiplier, the coin sound, the spark, the coin hidden, then the
    /// stored balance + multiplier. Any other tag: nothing.
    void onTriggerEnter(Collider& other) override;
};
