#pragma once
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/ProcessWide.h"

class ParticleEffect;
class Text;

/// The open-world wallet: every coin earned in the open world goes through it. It counts the coins
/// for the mission board first, then adds them to the stored balance "Main Amount", and shows the
/// balance and the lifetime passenger count "TotalPassengerCount". Both stored values stop at the
/// largest 32-bit number instead of wrapping round.
class OpenWorldCurrencyManager : public Component {
public:
    /// The wallet of the current scene, registered at its first frame (a wallet that went with an
    /// unloaded scene reads as absent; process-wide: see platform/ProcessWide.h). Never cleared.
    static inline Handle<OpenWorldCurrencyManager>& OWCMInstance =
        processWide::liveInstance<OpenWorldCurrencyManager>;

    /// The balance and its shadow copy; the lifetime passenger count.
    Handle<Text> Coins_Text, Coins_Shadow, Passenger_Count;
    /// The balance and the passenger count as last read or written.
    int coins = 0;
    int passengers = 0;
    /// Effects of a single coin, and of a payout.
    Handle<ParticleEffect> CoinSpark, SingleCoinEffect, MultipleCoinsEffect;
    /// Sounds of a single coin and of a payout (through the sound manager).
    std::string CoinCollectClip = "CoinCollect";
    std::string CoinsCollectClip = "CoinsCollect";

    OpenWorldCurrencyManager();

    /// Credits `NumberOfCoins`: the mission board counts them (it must exist), then the stored
    /// balance rises by them and the display is refreshed.
    void IncrementCoins(int NumberOfCoins);
    /// "TotalPassengerCount" rises by `NumberOfPassengers` (stored), then the display is refreshed.
    /// No component calls it; a scene event may.
    void IncrementPassengers(int NumberOfPassengers);
    /// The single coin's effects and sound (the sound only with a sound manager).
    void PlayCoinCollectVFX();
    /// The payout's effect and sound (the sound only with a sound manager).
    void PlayPassengerCollectDropVFX();
    /// A zone's payout, asked for by `from`: the live wallet credits `coins`, then plays the
    /// payout's effect and sound; without a live wallet, `from` logs that `what` is missing.
    static void payOut(const Component& from, int coins, std::string_view what);

    /// `wallet.coins` and `wallet.passengers` (the registered wallet only).
    void writeState(StateWriter& out) const override;

protected:
    /// Registers the wallet, or removes this copy's object where a live one exists; either way
    /// refreshes the display once.
    void onStart() override;

private:
    void refreshDisplay();
};
