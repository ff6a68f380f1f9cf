#include "range/ArcadeCurrencyManager.h"

#include <string>

#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/SingleInstance.h"
#include "platform/Text.h"
#include "shell/SaturatingSum.h"
#include "shell/SoundManager.h"

namespace {

void show(const Handle<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void ArcadeCurrencyManager::onCreate() {
    operation("LoadShop", [this] { LoadShop(); });
    operation("LoadMain", [this] { LoadMain(); });
    operation("ReloadThis", [this] { ReloadThis(); });
}

void ArcadeCurrencyManager::onStart() {
    RefreshUIAmounts();
    HighScore = engine().store().getInt("ShootingHighScore");
    // Per scene: a range loaded again brings a new manager once the old one went with its scene.
    claimLiveInstance(*this, /*keepAcrossLoads=*/false);
}

void ArcadeCurrencyManager::onUpdate() {
    if (object().destroyPending()) return;  // a copy that removed itself at its first frame
    Countdown -= engine().time().deltaTime;
    // Truncated toward zero, plus one: 30 at the first frame, 1 for the whole last second.
    CountdownInt = int(Countdown) + 1;
    show(Countdown_Text, "TIME: " + std::to_string(CountdownInt));
    if (Countdown < 0) {
        show(Countdown_Text, "TIME: 0");
        ShootingTimeEnded();
    }
}

void ArcadeCurrencyManager::ShootingTimeEnded() {
    if (GameEndScreen) GameEndScreen->setActive(true);
    if (Score > HighScore) {
        HighScore = Score;
        engine().store().setInt("ShootingHighScore", HighScore);
    }
    show(End_RecentScore, std::to_string(Score));
    show(End_HighScore, std::to_string(HighScore));
    if (ReplayButton) ReplayButton->setActive(true);
}

void ArcadeCurrencyManager::RefreshUIAmounts() {
    coins = engine().store().getInt("Main Amount");
    show(Coins_Text, std::to_string(coins));
    show(Coins_Shadow, std::to_string(coins));
    show(Score_Text, std::to_string(Score));
}

void ArcadeCurrencyManager::IncrementCoins(int NumberOfCoins) {
    Store& store = engine().store();
    coins = saturatingSum(store.getInt("Main Amount"), NumberOfCoins);
    store.setInt("Main Amount", coins);
    ++Score;
    RefreshUIAmounts();
    PlayCoinCollectSound();
}

void ArcadeCurrencyManager::PlayCoinCollectSound() {
    SoundManager* sound = SoundManager::Instance.get();
    if (!sound || !sound->_effectsSource) return;  // the sound manager is optional here
    sound->_effectsSource->playOneShot(CoinsCollectClip);
}

// Each exit first sets the global time scale back to 1: the range may be left while frozen.
void ArcadeCurrencyManager::LoadShop() {
    engine().setTimeScale(1);
    engine().loadScene("Shop_Scene");
}

void ArcadeCurrencyManager::LoadMain() {
    engine().setTimeScale(1);
    engine().loadScene(0);
}

void ArcadeCurrencyManager::ReloadThis() {
    engine().setTimeScale(1);
    engine().loadScene("ShootingRange");
}

void ArcadeCurrencyManager::writeState(StateWriter& out) const {
    if (ACMInstance.get() != this) return;
    out.field("range.countdown", Countdown);
    out.field("range.score", Score);
    out.field("range.best", HighScore);
}
