#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/LocalClock.h"

class Button;
class CurrencySystem;
class Image;
class Text;

/// The highway's two time-based rewards, on the object tagged "RewardCheck", by the device's
/// local clock (no outside time service):
/// - the daily coin streak: at a scene start 24 hours or more after the last daily claim (or
///   with none), a panel of nine day buttons opens with only the button of the current streak
///   pressable; a claim pays 500 to 3000 coins by the streak and raises it (at most to 8); a gap
///   of more than 48 hours starts the streak again; a clock more than 48 hours behind the last
///   claim costs 9000 coins (the balance stops at 0) and restarts the streak;
/// - the lunchbox: at most once per 24 hours one can lie on the road; driving into it makes it
///   pending; the player opens it on the unlock screen, and 3 seconds of game time later gets
///   300 to 999 coins and, on the 1st, 4th, 7th, 13th and 25th lunchbox opened, a paint colour
///   the garage counts as bought.
/// Coins go through the highway's currency component. No experience is granted here.
///
/// Stored keys: "LastDailyRewardTime", "LastRewardTime" (text, ISO 8601 local time; empty, or a
/// text that does not parse, counts as never), "RewardStreak" (int 0 to 8; anything else reads
/// as 0), "RewardPendingOpen" (int, 1 a lunchbox waits to be opened), "LifetimeRewardsGranted"
/// (int, lunchboxes opened), and the five paint ownership keys (int, 1 owned). Writes that
/// belong together (coins with the claim time, the opening's results with its pending flag) are
/// one store batch, so a process killed at any moment neither pays twice nor loses a lunchbox.
/// A lunchbox stays pending until its results are stored: leaving the scene during the 3-second
/// opening keeps it to be opened again. The rolled coins are paid only by the claim button:
/// leaving the scene with the rewards shown loses them (the count and the colour are kept).
class BasicDailyReward : public Component {
public:
    // --- set by the scene ---------------------------------------------------------------------
    Handle<Object> DailyRewardPanel;
    /// One button per streak value 0 to 8; each press calls GrantDailyCoinsReward. Its Image
    /// (on the same object) takes the active or the disabled colour.
    std::vector<Handle<Button>> DailyRewardButtons;
    Color ActiveRewardColour = Color::white();
    Color DisabledRewardColour{0.5f, 0.5f, 0.5f, 1};
    /// Played once on the sound manager's effects source when daily coins are paid.
    std::string _coinCollectClip;
    /// The highway's currency component.
    Handle<CurrencySystem> CS;
    /// The lunchbox screen and its open button.
    Handle<Object> UnlockScreen;
    Handle<Object> RewardUnlockButton;
    /// Tells the player a collected lunchbox waits to be opened.
    Handle<Object> RewardNotifier;
    /// The opening animation, created at (0, 1.43, -1.834) for the 3 seconds of the opening.
    Template LunchboxAnimationObject;
    /// The screen that shows the lunchbox's contents, and its parts.
    Handle<Object> RewardScreen;
    Handle<Text> CoinRewardAmountText;
    Handle<Object> CoinRewardIcon;
    Handle<Object> PaintRewardIcon;
    Handle<Image> PaintRewardImage;
    /// The paint colours won and their ownership keys (the garage's item names), by index 0 to 4.
    std::array<Color, 5> RewardColour{};
    std::array<std::string, 5> PaintRewardKeys{};

    // --- state --------------------------------------------------------------------------------
    /// Local time of the last daily claim, as read at the first frame (0 when none).
    double LastDailyRewardTime = 0;
    /// Local time of the last lunchbox claim; LocalClock::earliest until the first frame reads it.
    double lastRewardTime = double(LocalClock::earliest);
    /// The coins rolled for the lunchbox on the reward screen; 0 once collected.
    int CoinsReward = 0;
    /// Lunchboxes opened so far.
    int LifetimeRewardsGranted = 0;
    /// The created opening animation, while it runs.
    Handle<Object> LunchBoxOBJ;

    /// Coins of a daily claim by streak value 0 to 8.
    static constexpr std::array<int, 9> dailyPay{500, 700, 1000, 1200, 1500, 1700, 2000, 2500, 3000};

    /// True when 24 hours or more (fractional hours) have passed since lastRewardTime: a
    /// lunchbox may lie on the road. Asked by the lane content; true before the first frame.
    bool CanClaimReward() const;
    /// A lunchbox taken on the road (called by the pick-up component): pending stored, notifier
    /// shown, lastRewardTime = now stored.
    void ButtonClaimReward();
    /// The day buttons: pays the current streak's coins, hides the panel, plays the clip,
    /// stores now as the last daily claim and the streak + 1 (8 stays 8), coins and claim in
    /// one batch.
    void GrantDailyCoinsReward();
    /// Colours the day buttons: the current streak's one active and pressable, the rest not.
    void ConfigureDailyRewardPanel();
    /// The home screen's lunchbox control: hides the unlock screen when it is shown, otherwise
    /// shows it and refreshes the open button.
    void OpenUnlockScreen();
    /// The open button is shown exactly when a lunchbox is pending, none is being opened and no
    /// rewards wait on the reward screen.
    void updateUnlockInfo();
    /// The open button: starts the opening of the pending lunchbox (notifier and open button
    /// hidden, unlock screen closed, the animation created, ShowRewards 3 s of game time
    /// later). Ignored while an opening runs or when nothing is pending.
    void ButtonOpenLunchbox();
    /// The end of the opening: the animation removed, the unlock screen and the reward screen
    /// shown, coins rolled in [300, 999], a colour granted at the counts 0, 3, 6, 12, 24 when its
    /// key is not yet owned, then count + 1, colour and pending 0 stored in one batch (pending
    /// stays 1 when a lunchbox was taken on the road during the opening).
    void ShowRewards();
    /// Grants paint `ColourIndex` (0 to 4): icons placed, image coloured, its key stored as 1.
    void GrantColourReward(int ColourIndex);
    /// The reward screen's claim button: pays CoinsReward, hides the reward screen, closes the
    /// unlock screen.
    void ButtonClaimRewards();

    /// `streak` (the stored streak as it reads) and `reward_pending` (a lunchbox waits).
    void writeState(StateWriter& out) const override;

protected:
    void onCreate() override;  // registers the operations
    /// The daily gap rules on the stored last claim, the notifier, the lunchbox's last claim and
    /// count.
    void onStart() override;

private:
    int storedStreak() const;
    void playCoinClip();

    bool opening_ = false;              // between ButtonOpenLunchbox and ShowRewards
    bool claimedWhileOpening_ = false;  // a road claim came in during the opening
};
