#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/ProcessWide.h"

class Text;

/// The shooting range's manager, one per range scene: the 30-second countdown, the score of
/// this range game, the coin labels, the best score "ShootingHighScore" (int, missing reads 0),
/// the end screen and the three exits. Targets reach it through ACMInstance.
/// A range game is one load of the scene: the countdown starts at 30 and the score at 0.
class ArcadeCurrencyManager : public Component {
public:
    /// The range's live manager. Set at the manager's first frame, never cleared; one that went
    /// with an unloaded scene reads as absent.
    static inline Handle<ArcadeCurrencyManager>& ACMInstance =
        processWide::liveInstance<ArcadeCurrencyManager>;

    /// The coin balance, in decimal, on a label and its shadow copy.
    Handle<Text> Coins_Text, Coins_Shadow;
    /// The score of this range game, in decimal.
    Handle<Text> Score_Text;
    /// "TIME: " and the whole seconds left, or "TIME: 0" once the time is up.
    Handle<Text> Countdown_Text;
    /// The end screen's score and best score.
    Handle<Text> End_RecentScore, End_HighScore;
    /// The end screen and the replay button, shown when the time is up.
    Handle<Object> GameEndScreen, ReplayButton;
    /// Played once per reward on the sound manager's effects source.
    std::string CoinsCollectClip;

    /// The reward: stores "Main Amount" + `NumberOfCoins` (held at the 32-bit bounds), adds one
    /// point, refreshes the labels and plays the reward sound. Also after the time is up.
    void IncrementCoins(int NumberOfCoins);
    /// Plays CoinsCollectClip once on the sound manager's effects source; nothing without one.
    void PlayCoinCollectSound();
    /// The exits: each sets the time scale to 1, then loads "Shop_Scene", the first scene of
    /// the build list, or "ShootingRange" again (a new range game).
    void LoadShop();
    void LoadMain();
    void ReloadThis();

    int score() const { return Score; }
    int highScore() const { return HighScore; }
    /// Seconds of game time left; below 0 once the range game has ended.
    float countdown() const { return Countdown; }
    bool ended() const { return Countdown < 0; }

    /// `range.countdown` (seconds left), `range.score`, `range.best`: the live manager only.
    void writeState(StateWriter& out) const override;

protected:
    /// Registers the operations the buttons call.
    void onCreate() override;
    /// The labels, then the stored best, then registration; a copy where a live manager
    /// exists destroys its whole object.
    void onStart() override;
    /// The countdown on scaled frame time; once it is below 0 the end runs again every frame,
    /// so a reward that lands after the end reaches the end screen in the next frame.
    void onUpdate() override;

private:
    void RefreshUIAmounts();
    void ShootingTimeEnded();

    int coins = 0;
    int Score = 0;
    int HighScore = 0;
    float Countdown = 30.0f;
    int CountdownInt = 0;
};
