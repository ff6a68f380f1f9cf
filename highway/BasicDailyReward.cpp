/*
 * Runs two rewards over the same clock, store and currency component. At the first frame the time
 * since the last daily claim decides whether the day panel opens; a press on its live button pays
 * and stamps a new time. A lunchbox passes through four steps: ButtonClaimReward marks it pending,
 * ButtonOpenLunchbox starts the animation, the delayed ShowRewards rolls and stores the results,
 * and ButtonClaimRewards pays the coins. The open button depends on the pending flag, opening_ and
 * the reward screen together, so updateUnlockInfo has to follow a change to these.
 */
#include "highway/BasicDailyReward.h"

#include <optional>

#include "highway/CurrencySystem.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "shell/SaturatingSum.h"
#include "shell/SoundManager.h"

namespace {

// Shared by the daily panel and by the lunchbox test in CanClaimReward.
constexpr double kClaimGapHours = 24;
constexpr double kStreakBreakHours = 48;
// A clock this far behind the last daily claim was set back to claim again.
constexpr double kClockBackHours = -48;
constexpr int kClockBackPenaltyCoins = 9000;
// Also the last index of dailyPay, so a higher maximum needs more entries there.
constexpr int kMaxStreak = 8;
constexpr double kOpeningSeconds = 3;
constexpr Vec3 kAnimationPosition{0, 1.43f, -1.834f};
constexpr Vec3 kCoinIconAlone{0, 51, 0};
constexpr Vec3 kCoinIconBesidePaint{-115, 51, 0};
constexpr int kLunchboxCoinsMin = 300;
constexpr int kLunchboxCoinsEnd = 1000;  // excluded
// Lunchboxes opened before the current one that win paint 0 to 4.
constexpr int kColourCounts[5] = {0, 3, 6, 12, 24};

// A stored local time, or nothing when the text is empty or doesn't parse.
std::optional<double> storedTime(const Store& store, const char* key) {
    const auto t = LocalClock::parse(store.getString(key));
    if (!t) return std::nullopt;
    return double(*t);
}

void show(const Handle<Object>& o, bool shown) {
    if (o) o->setActive(shown);
}

}  // namespace

void BasicDailyReward::onCreate() {
    operation("GrantDailyCoinsReward", [this] { GrantDailyCoinsReward(); });
    operation("OpenUnlockScreen", [this] { OpenUnlockScreen(); });
    operation("ButtonOpenLunchbox", [this] { ButtonOpenLunchbox(); });
    operation("ButtonClaimRewards", [this] { ButtonClaimRewards(); });
    // The opening schedules this operation through invoke by its name, so the two texts must
    // match.
    operation("ShowRewards", [this] { ShowRewards(); });
}

void BasicDailyReward::onStart() {
    require(CS, "BasicDailyReward: CS (the CurrencySystem)");
    Store& store = engine().store();
    const double now = engine().clock().now();

    if (const auto last = storedTime(store, "LastDailyRewardTime"); !last) {
        show(DailyRewardPanel, true);
        // Stored before the panel is configured, because ConfigureDailyRewardPanel reads the
        // streak back from the store.
        store.setInt("RewardStreak", 0);
        ConfigureDailyRewardPanel();
    } else {
        LastDailyRewardTime = *last;
        const double h = LocalClock::hoursBetween(*last, now);
        if (h >= kClaimGapHours) {
            show(DailyRewardPanel, true);
            ConfigureDailyRewardPanel();
        }
        // Such a gap has passed the 24-hour test too, so the panel was just coloured for the old
        // streak and is coloured again after the reset. With a stored streak of 4, a gap of 30
        // hours leaves button 4 live and one of 50 hours button 0.
        if (h > kStreakBreakHours) {
            show(DailyRewardPanel, true);
            store.setInt("RewardStreak", 0);
            ConfigureDailyRewardPanel();
        }
        // The gap is negative when the clock is behind the claim. Stamping the claim with the
        // present time brings the gap to zero, so the next start does not charge for the same
        // setback again.
        if (h < kClockBackHours) {
            store.batch([&] {
                LastDailyRewardTime = now;
                store.setString("LastDailyRewardTime", LocalClock::format(now));
                if (CS) CS->Ulko_DeductCoins(kClockBackPenaltyCoins);
                store.setInt("RewardStreak", 0);
            });
        }
    }

    if (store.getInt("RewardPendingOpen") != 0) show(RewardNotifier, true);
    lastRewardTime = storedTime(store, "LastRewardTime").value_or(double(LocalClock::earliest));
    LifetimeRewardsGranted = store.getInt("LifetimeRewardsGranted");
}

// GrantDailyCoinsReward indexes dailyPay with this result unchecked, so it must stay within 0 to
// 8.
int BasicDailyReward::storedStreak() const {
    const int s = engine().store().getInt("RewardStreak");
    return s < 0 || s > kMaxStreak ? 0 : s;
}

// A clock set behind the last claim gives a negative gap, so the answer stays false until the
// clock is 24 hours past that claim.
bool BasicDailyReward::CanClaimReward() const {
    return LocalClock::hoursBetween(lastRewardTime, engine().clock().now()) >= kClaimGapHours;
}

void BasicDailyReward::ConfigureDailyRewardPanel() {
    const int s = storedStreak();
    for (size_t i = 0; i < DailyRewardButtons.size(); ++i) {
        Button* b = DailyRewardButtons[i].get();
        // An empty slot is skipped but keeps its place, so a button's position still equals its
        // streak value.
        if (!b) continue;
        const bool current = int(i) == s;
        if (Image* image = b->getComponent<Image>())
            image->color = current ? ActiveRewardColour : DisabledRewardColour;
        b->interactable = current;
    }
}

void BasicDailyReward::playCoinClip() {
    // The clip is the only part of a claim that may be missing: the coins are paid regardless.
    SoundManager* sound = SoundManager::Instance.get();
    if (sound && sound->_effectsSource) sound->_effectsSource->playOneShot(_coinCollectClip);
}

void BasicDailyReward::GrantDailyCoinsReward() {
    Store& store = engine().store();
    // Read before the batch raises it: streak 2 pays 1000 and stores 3, streak 8 pays 3000 and
    // stays 8.
    const int s = storedStreak();
    const double now = engine().clock().now();
    store.batch([&] {
        if (CS) CS->Ulko_AddCoins(dailyPay[size_t(s)]);
        LastDailyRewardTime = now;
        store.setString("LastDailyRewardTime", LocalClock::format(now));
        store.setInt("RewardStreak", s < kMaxStreak ? s + 1 : kMaxStreak);
    });
    show(DailyRewardPanel, false);
    playCoinClip();
}

void BasicDailyReward::ButtonClaimReward() {
    Store& store = engine().store();
    const double now = engine().clock().now();
    store.batch([&] {
        store.setInt("RewardPendingOpen", 1);
        store.setString("LastRewardTime", LocalClock::format(now));
    });
    lastRewardTime = now;
    // ShowRewards clears the pending flag for the lunchbox being opened; this tells it that
    // another has arrived and the flag must stay 1.
    if (opening_) claimedWhileOpening_ = true;
    show(RewardNotifier, true);
}

void BasicDailyReward::OpenUnlockScreen() {
    if (!UnlockScreen) return;
    // Closing returns without refreshing the open button, so callers that changed its conditions
    // call updateUnlockInfo themselves.
    if (UnlockScreen->activeInHierarchy()) {
        UnlockScreen->setActive(false);
        return;
    }
    UnlockScreen->setActive(true);
    updateUnlockInfo();
}

void BasicDailyReward::updateUnlockInfo() {
    const bool rewardsWaiting = RewardScreen && RewardScreen->activeSelf();
    show(RewardUnlockButton,
         engine().store().getInt("RewardPendingOpen") != 0 && !opening_ && !rewardsWaiting);
}

void BasicDailyReward::ButtonOpenLunchbox() {
    if (opening_ || engine().store().getInt("RewardPendingOpen") == 0) return;
    // Set before updateUnlockInfo, which hides the open button because of it.
    opening_ = true;
    claimedWhileOpening_ = false;
    show(RewardNotifier, false);
    updateUnlockInfo();
    OpenUnlockScreen();  // it is open when its button is pressed, so this closes it
    if (LunchboxAnimationObject)
        LunchBoxOBJ = &engine().instantiate(LunchboxAnimationObject, "LunchBoxAnim", kAnimationPosition);
    invoke("ShowRewards", kOpeningSeconds);
}

void BasicDailyReward::ShowRewards() {
    // Also reachable as an operation; without this test a call outside an opening would roll
    // rewards for no lunchbox.
    if (!opening_) return;
    if (LunchBoxOBJ) engine().destroy(*LunchBoxOBJ);
    LunchBoxOBJ.reset();
    // Shown, not toggled: the player may have reopened the unlock screen during the opening.
    if (UnlockScreen) UnlockScreen->setActive(true);
    show(RewardScreen, true);

    CoinsReward = engine().random().range(kLunchboxCoinsMin, kLunchboxCoinsEnd);
    if (CoinRewardAmountText) CoinRewardAmountText->text = std::to_string(CoinsReward);
    // Back to the coins-only layout first, since GrantColourReward below may rearrange it for a
    // paint.
    show(PaintRewardIcon, false);
    if (CoinRewardIcon) CoinRewardIcon->transform().setLocalPosition(kCoinIconAlone);

    Store& store = engine().store();
    store.batch([&] {
        // The count is compared before it is raised: with 3 opened so far, the 4th lunchbox wins
        // paint 1. The five counts differ, so one opening wins at most one paint, and an owned
        // paint is not replaced by another.
        for (int i = 0; i < 5; ++i)
            if (LifetimeRewardsGranted == kColourCounts[i] && store.getInt(PaintRewardKeys[size_t(i)]) == 0)
                GrantColourReward(i);
        LifetimeRewardsGranted = saturatingSum(LifetimeRewardsGranted, 1);
        store.setInt("LifetimeRewardsGranted", LifetimeRewardsGranted);
        if (!claimedWhileOpening_) store.setInt("RewardPendingOpen", 0);
    });
    // The open button still stays hidden while the reward screen is up; ButtonClaimRewards brings
    // it back if another lunchbox is pending.
    opening_ = false;
    if (claimedWhileOpening_) show(RewardNotifier, true);
    claimedWhileOpening_ = false;
    updateUnlockInfo();
}

void BasicDailyReward::GrantColourReward(int ColourIndex) {
    if (ColourIndex < 0 || ColourIndex >= 5) return;
    if (CoinRewardIcon) CoinRewardIcon->transform().setLocalPosition(kCoinIconBesidePaint);
    show(PaintRewardIcon, true);
    if (PaintRewardImage) PaintRewardImage->color = RewardColour[size_t(ColourIndex)];
    engine().store().setInt(PaintRewardKeys[size_t(ColourIndex)], 1);
}

void BasicDailyReward::ButtonClaimRewards() {
    // Paid once: the amount is spent with the payment, so a second press pays nothing.
    const int coins = CoinsReward;
    CoinsReward = 0;
    if (CS && coins > 0) CS->Ulko_AddCoins(coins);
    show(RewardScreen, false);
    OpenUnlockScreen();  // the claim button is on the open unlock screen, so this closes it
    updateUnlockInfo();
}

void BasicDailyReward::writeState(StateWriter& out) const {
    out.field("streak", storedStreak());
    out.field("reward_pending", engine().store().getInt("RewardPendingOpen") != 0);
}
