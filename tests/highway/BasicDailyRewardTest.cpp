// The daily coin streak and the lunchbox: the gap rules at a scene start, the pay table, the
// lunchbox's opening on game time, the paint unlocks, and what survives leaving the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "highway/BasicDailyReward.h"
#include "highway/CurrencySystem.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/LocalClock.h"
#include "platform/Text.h"
#include "shell/SoundManager.h"

namespace {

constexpr double kFrame = 1.0 / 30;
// A fixed start time makes every gap exact and independent of the machine's date. Tests place
// claims and clock changes relative to it.
const int64_t kT0 = LocalClock::fromCivil(2026, 3, 10, 12, 0, 0);
constexpr double kHour = 3600;
// The position is the paint's number: kPaintKeys[i] and kPaint[i] belong together, and the five
// colours differ so that the image's colour tells which paint was shown.
const char* const kPaintKeys[5] = {"Paint0", "Paint1", "Paint2", "Paint3", "Paint4"};
const Color kPaint[5] = {Color::red(), Color::green(), {0, 0, 1, 1}, Color::yellow(), Color::black()};

// One engine whose scene "Daily" holds the reward with its panel, screens and the currency
// component; reloading the scene is a scene start on the same store and clock.
struct DailyFixture {
    Engine engine;
    // build() reads this each time the scene loads, so a test has to change it before start().
    bool withSound = true;
    // This and the pointers below are set again by every build. After a second start() they refer
    // to the new scene's objects, so tests go through the fixture and don't keep copies across a
    // start.
    BasicDailyReward* reward = nullptr;
    CurrencySystem* coins = nullptr;
    std::vector<Button*> days;
    Object *panel = nullptr, *unlock = nullptr, *openButton = nullptr, *notifier = nullptr;
    Object *rewardScreen = nullptr, *coinIcon = nullptr, *paintIcon = nullptr;
    Text* amount = nullptr;
    Image* paintImage = nullptr;
    AudioSource* effects = nullptr;

    // Nothing is built yet: the scene is only registered, so a test can fill the store and set the
    // clock before start(). The builder captures `this`, so the fixture must stay where it was
    // created.
    DailyFixture() {
        engine.clock().set(kT0);
        engine.addScene("Daily", [this](Engine& e) { build(e); });
    }
    void build(Engine& e) {
        // Every load adds nine buttons. Without the clear, indices 0 to 8 would still point at the
        // buttons of the scene before.
        days.clear();
        e.building([&] {
            if (withSound) {
                Object& sound = e.createObject("SoundManager");
                effects = &sound.addComponent<AudioSource>();
                sound.addComponent<SoundManager>()._effectsSource = effects;
            }
            Object& car = e.createObject("Car");
            coins = &car.addComponent<CurrencySystem>();
            coins->run_amount_text = &e.createObject("Balance").addComponent<Text>();
            coins->run_amount_shadow = &e.createObject("BalanceShadow").addComponent<Text>();
            e.createObject("CoinIconAnim").addComponent<Animator>();

            Object& holder = e.createObject("Reward");
            holder.setTag("RewardCheck");
            reward = &holder.addComponent<BasicDailyReward>();
            reward->CS = coins;
            reward->_coinCollectClip = "coins";
            panel = &e.createObject("DailyRewardPanel");
            // The panel starts hidden, so a test that finds it active knows the reward's first
            // frame opened it.
            panel->setActive(false);
            reward->DailyRewardPanel = panel;
            for (int i = 0; i < 9; ++i) {
                Object& o = e.createObject("Day" + std::to_string(i), panel);
                o.addComponent<Image>();
                auto& b = o.addComponent<Button>();
                // All nine buttons call the same method without an argument, so the pay follows
                // the stored streak and not the button that was pressed.
                b.bind(*reward, "GrantDailyCoinsReward");
                days.push_back(&b);
                reward->DailyRewardButtons.push_back(&b);
            }
            reward->ActiveRewardColour = Color::green();
            reward->DisabledRewardColour = Color::black();
            notifier = &e.createObject("RewardNotifier");
            notifier->setActive(false);
            unlock = &e.createObject("UnlockScreen");
            unlock->setActive(false);
            openButton = &e.createObject("ButtonOpenLunchbox", unlock);
            // The reward screen is a child of the unlock screen and can be switched on while its
            // parent is hidden. Tests that ask whether the player sees it therefore use
            // activeInHierarchy.
            rewardScreen = &e.createObject("RewardScreen", unlock);
            rewardScreen->setActive(false);
            amount = &e.createObject("CoinRewardAmountText", rewardScreen).addComponent<Text>();
            coinIcon = &e.createObject("CoinRewardIcon", rewardScreen);
            paintIcon = &e.createObject("PaintRewardIcon", rewardScreen);
            paintImage = &e.createObject("PaintRewardImage", paintIcon).addComponent<Image>();
            reward->RewardNotifier = notifier;
            reward->UnlockScreen = unlock;
            reward->RewardUnlockButton = openButton;
            reward->RewardScreen = rewardScreen;
            reward->CoinRewardAmountText = amount;
            reward->CoinRewardIcon = coinIcon;
            reward->PaintRewardIcon = paintIcon;
            reward->PaintRewardImage = paintImage;
            // The callback leaves the object as it is. The tests only look for an object named
            // LunchBoxAnim while the box opens.
            reward->LunchboxAnimationObject = [](Object&) {};
            for (int i = 0; i < 5; ++i) {
                reward->RewardColour[size_t(i)] = kPaint[i];
                reward->PaintRewardKeys[size_t(i)] = kPaintKeys[i];
            }
        });
    }
    // A scene start: the scene (re)built, its first frame run at the clock's time as it is now
    // (the frame advances the clock by its own length first).
    void start() {
        engine.loadScene("Daily");
        engine.clock().advance(-kFrame);
        engine.frame(kFrame);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    // Rounded to whole frames: 2.9 s is 87, 3.1 s is 93, on either side of the 90 frames an
    // opening takes.
    void seconds(double s) { frames(int(s * 30 + 0.5)); }
    Store& store() { return engine.store(); }
    // Balance and streak are read from the store, not from the components, so the tests check what
    // would survive a scene change.
    int balance() { return store().getInt("Main Amount"); }
    int streak() { return store().getInt("RewardStreak"); }
    void claimedDailyAt(double t, int streakValue) {
        // The time is stored as the same formatted text that a claim writes, so the component has
        // to parse it back.
        store().setString("LastDailyRewardTime", LocalClock::format(t));
        store().setInt("RewardStreak", streakValue);
    }
    // The one pressable day button, or -1; each button's colour must match its state.
    int activeDay() {
        // These are expectations and not assertions: a wrong colour or a second pressable button
        // is reported, and the loop still finishes. With two, the later one is returned.
        int active = -1;
        for (int i = 0; i < 9; ++i) {
            const bool on = days[size_t(i)]->interactable;
            EXPECT_EQ(days[size_t(i)]->getComponent<Image>()->color, on ? Color::green() : Color::black())
                << i;
            if (on) {
                EXPECT_EQ(active, -1) << "two pressable day buttons";
                active = i;
            }
        }
        return active;
    }
    // A lunchbox taken on the road, opened, and its 3 seconds run.
    void takeAndOpen() {
        // The order matters: the claim makes a box pending, the unlock screen offers it, and the
        // button starts the opening. 93 frames then take it just past its 90.
        reward->ButtonClaimReward();
        reward->OpenUnlockScreen();
        reward->ButtonOpenLunchbox();
        seconds(3.1);
    }
    size_t clipsPlayed() {
        size_t n = 0;
        for (auto& r : engine.recordLog().records)
            if (r.kind == "sound") ++n;
        return n;
    }
};

// --- the daily streak ------------------------------------------------------------------------

TEST(DailyStreak, GapRulesAtASceneStart) {
    struct Case {
        const char* what;
        // Measured from the stored claim to the scene start. Both limits are inclusive: exactly 24
        // h is already due and exactly 48 h still keeps the streak, while one second more resets
        // it. Backwards, nothing happens down to exactly -48 h.
        double gapSeconds;
        bool panel;
        int streak;
        int balance;
        bool claimTimeMovedToNow;
    } cases[] = {
        {"23:59:59", 24 * kHour - 1, false, 3, 5000, false},
        {"24 h", 24 * kHour, true, 3, 5000, false},
        {"30 h", 30 * kHour, true, 3, 5000, false},
        {"48 h", 48 * kHour, true, 3, 5000, false},
        {"48 h + 1 s", 48 * kHour + 1, true, 0, 5000, false},
        {"-30 h", -30 * kHour, false, 3, 5000, false},
        {"-48 h", -48 * kHour, false, 3, 5000, false},
        {"-48 h - 1 s", -48 * kHour - 1, false, 0, 0, true},
        {"-3 days", -72 * kHour, false, 0, 0, true},
    };
    for (auto c : cases) {
        DailyFixture f;
        f.claimedDailyAt(double(kT0), 3);
        f.store().setInt("Main Amount", 5000);
        // The gaps are whole seconds, so the cast loses nothing and the cases one second past a
        // limit stay exact.
        f.engine.clock().set(kT0 + int64_t(c.gapSeconds));
        f.start();
        EXPECT_EQ(f.panel->activeSelf(), c.panel) << c.what;
        EXPECT_EQ(f.streak(), c.streak) << c.what;
        // A clock set back too far turns 5000 into 0 here and 12000 into 3000 in the next test,
        // which fits a cost of 9000 that stops at zero.
        EXPECT_EQ(f.balance(), c.balance) << c.what;
        if (c.panel) {
            // The streak is also the index of the button on offer: 3 lights Day3, and after a
            // reset Day0.
            EXPECT_EQ(f.activeDay(), c.streak) << c.what;
        }
        const std::string stored = f.store().getString("LastDailyRewardTime");
        // Opening the panel does not move the claim time, not even when the streak is reset. Apart
        // from a claim, only the clock-back penalty does.
        EXPECT_EQ(stored,
                  LocalClock::format(c.claimTimeMovedToNow ? double(kT0 + int64_t(c.gapSeconds)) : kT0))
            << c.what;
    }
}

// After the clock-back penalty, the next claim is due 24 hours after the moment it was found.
TEST(DailyStreak, ClockSetBackCostsOnceAndTheNextClaimIsADayLater) {
    DailyFixture f;
    f.claimedDailyAt(double(kT0), 5);
    f.store().setInt("Main Amount", 12000);
    // Three days back lies beyond the 48 h that are tolerated.
    f.engine.clock().set(kT0 - 3 * 24 * 3600);
    f.start();
    EXPECT_EQ(f.balance(), 3000);
    // The first start moved the claim time to the new present, so this one sees a gap of about
    // zero. With the old time still stored, it would find -72 h and charge again.
    f.start();
    EXPECT_EQ(f.balance(), 3000) << "a second start in the same day costs nothing more";
    EXPECT_FALSE(f.panel->activeSelf());
    // The minute on top puts the start clearly past the 24 h limit, counted from the moved claim
    // time.
    f.engine.clock().advance(24 * kHour + 60);
    f.start();
    EXPECT_TRUE(f.panel->activeSelf());
    EXPECT_EQ(f.activeDay(), 0);
}

TEST(DailyStreak, FirstStartOffersDayZeroAndAClaimClosesTheDay) {
    DailyFixture f;
    f.start();
    ASSERT_TRUE(f.panel->activeSelf());
    EXPECT_EQ(f.activeDay(), 0);
    // The first start writes the key even though the streak is 0, so its presence is checked and
    // not its value.
    EXPECT_TRUE(f.store().hasKey("RewardStreak"));
    // The claim goes through the button's click event, so the binding made in build() is tested
    // along with the payment.
    f.days[0]->object().getComponent<Button>()->onClick.invoke();
    EXPECT_EQ(f.balance(), 500);
    EXPECT_EQ(f.streak(), 1);
    EXPECT_FALSE(f.panel->activeSelf());
    EXPECT_EQ(f.clipsPlayed(), 1u);
    // No frame has run since the click, so the clock still shows the moment of the claim.
    EXPECT_EQ(f.store().getString("LastDailyRewardTime"), LocalClock::format(f.engine.clock().now()));

    for (double later : {1.0, 23.9}) {
        f.engine.clock().set(kT0 + int64_t(later * kHour));
        f.start();
        EXPECT_FALSE(f.panel->activeSelf()) << later << " h later";
    }
}

TEST(DailyStreak, NineDailyClaimsPayTheTableAndLaterOnesPayTheTop) {
    DailyFixture f;
    int paid = 0;
    for (int day = 0; day < 11; ++day) {
        f.start();
        ASSERT_TRUE(f.panel->activeSelf()) << "day " << day;
        // The index stops at 8, the last of the nine buttons, so days 8, 9 and 10 all offer Day8.
        ASSERT_EQ(f.activeDay(), day < 8 ? day : 8);
        const int before = f.balance();
        f.reward->GrantDailyCoinsReward();
        const int pay = f.balance() - before;
        // Only the first nine claims go into the sum, so 14100 is the total of the whole pay
        // table. The two later claims are checked one by one.
        if (day < 9) paid += pay;
        if (day >= 9) {
            EXPECT_EQ(pay, 3000) << "day " << day;
        }
        // Day 7 raises the streak to 8 and day 8 leaves it there. The lookup therefore never runs
        // past the table, and the top pay repeats.
        EXPECT_EQ(f.streak(), day < 8 ? day + 1 : 8);
        // 25 h lies inside the window from 24 to 48 h, so each claim is due and the streak goes
        // on.
        f.engine.clock().advance(25 * kHour);
    }
    EXPECT_EQ(paid, 14100);
}

// Damaged stored values: a time that doesn't parse is no claim at all (never a penalty), and a
// streak outside the table is the first day.
TEST(DailyStreak, UnreadableStoredValues) {
    struct Case {
        const char* time;
        int streak;
        int expectedDay;
    } cases[] = {
        {"not a time", 4, 0},           {"2026-02-30T10:00:00", 4, 0},  {"", 4, 0},
        {"2026-03-01T12:00:00", 12, 0}, {"2026-03-01T12:00:00", -1, 0},
    };
    for (auto c : cases) {
        DailyFixture f;
        f.store().setString("LastDailyRewardTime", c.time);
        f.store().setInt("RewardStreak", c.streak);
        // With some coins in the store a wrongly applied penalty would show; they have to be
        // untouched until the claim adds 500.
        f.store().setInt("Main Amount", 100);
        // A waiting lunchbox gives the steps after the daily check something to show: the notifier
        // has to come on despite the damaged values.
        f.store().setInt("RewardPendingOpen", 1);
        f.start();
        ASSERT_TRUE(f.panel->activeSelf()) << c.time;
        EXPECT_EQ(f.balance(), 100) << c.time;
        EXPECT_EQ(f.activeDay(), c.expectedDay) << c.time << " " << c.streak;
        EXPECT_TRUE(f.notifier->activeSelf()) << "the later first-frame steps still run";
        f.reward->GrantDailyCoinsReward();
        EXPECT_EQ(f.balance(), 600) << c.time << " " << c.streak;
        EXPECT_EQ(f.streak(), 1);
    }
}

TEST(DailyStreak, PaysWithoutASoundManager) {
    DailyFixture f;
    // Set before start(), so the scene is built without the sound object. The claim then has to
    // pay without playing a clip.
    f.withSound = false;
    f.start();
    f.reward->GrantDailyCoinsReward();
    EXPECT_EQ(f.balance(), 500);
    EXPECT_EQ(f.clipsPlayed(), 0u);
}

// --- the lunchbox ----------------------------------------------------------------------------

TEST(Lunchbox, ClaimableOnceADayFromItsLastClaim) {
    DailyFixture f;
    // Loaded without start(), because start() would run the first frame at once and hide the state
    // before it.
    f.engine.loadScene("Daily");
    EXPECT_TRUE(f.reward->CanClaimReward()) << "before the first frame has read the store";
    f.store().setString("LastRewardTime", LocalClock::format(double(kT0) - 23 * kHour));
    f.frames(1);
    EXPECT_FALSE(f.reward->CanClaimReward());
    f.engine.clock().advance(kHour);
    // The answer follows the clock without a frame in between: 23 h, the one frame and this hour
    // add up to just over 24 h.
    EXPECT_TRUE(f.reward->CanClaimReward());

    f.reward->ButtonClaimReward();
    EXPECT_FALSE(f.reward->CanClaimReward());
    EXPECT_EQ(f.store().getInt("RewardPendingOpen"), 1);
    EXPECT_TRUE(f.notifier->activeSelf());
    f.engine.clock().advance(24 * kHour - 1);
    EXPECT_FALSE(f.reward->CanClaimReward());
    f.engine.clock().advance(1);
    // Exactly 24 h after the claim is enough; one second earlier was not.
    EXPECT_TRUE(f.reward->CanClaimReward());

    f.store().setString("LastRewardTime", "yesterday");
    f.start();
    EXPECT_TRUE(f.reward->CanClaimReward()) << "an unreadable claim time counts as never";
}

TEST(Lunchbox, OpeningTakesThreeSecondsOfGameTime) {
    for (bool frozen : {false, true}) {
        DailyFixture f;
        f.start();
        f.reward->ButtonClaimReward();
        f.reward->OpenUnlockScreen();
        ASSERT_TRUE(f.unlock->activeSelf());
        EXPECT_TRUE(f.openButton->activeSelf());
        f.reward->ButtonOpenLunchbox();
        EXPECT_FALSE(f.unlock->activeSelf());
        EXPECT_FALSE(f.notifier->activeSelf());
        EXPECT_TRUE(f.engine.find("LunchBoxAnim") != nullptr);
        if (frozen) {
            // With a time scale of 0 the frames, and with them the clock, still run, but the
            // opening makes no progress. After the unfreeze it still needs its full 3 s.
            f.engine.setTimeScale(0);
            f.seconds(10);
            EXPECT_FALSE(f.rewardScreen->activeInHierarchy()) << "no game time has passed";
            f.engine.setTimeScale(1);
        }
        // 87 frames are not enough and the 6 after them are, so the rewards appear between 2.9 and
        // 3.1 s.
        f.seconds(2.9);
        EXPECT_FALSE(f.rewardScreen->activeInHierarchy()) << frozen;
        EXPECT_EQ(f.store().getInt("RewardPendingOpen"), 1) << "pending until the results are stored";
        f.seconds(0.2);
        EXPECT_TRUE(f.rewardScreen->activeInHierarchy()) << frozen;
        EXPECT_TRUE(f.engine.find("LunchBoxAnim") == nullptr);
        EXPECT_FALSE(f.openButton->activeSelf());
        EXPECT_EQ(f.store().getInt("RewardPendingOpen"), 0);
        EXPECT_EQ(f.store().getInt("LifetimeRewardsGranted"), 1);
        EXPECT_EQ(f.amount->text, std::to_string(f.reward->CoinsReward));

        const int before = f.balance();
        f.reward->ButtonClaimRewards();
        EXPECT_EQ(f.balance(), before + std::stoi(f.amount->text));
        EXPECT_FALSE(f.unlock->activeSelf());
        // A second press has nothing left to pay, so the balance must equal the one after the
        // first.
        f.reward->ButtonClaimRewards();
        EXPECT_EQ(f.balance(), before + std::stoi(f.amount->text)) << "the rolled coins pay once";
    }
}

TEST(Lunchbox, CoinsAreAlwaysFrom300To999) {
    DailyFixture f;
    f.start();
    // Both start outside the range, so the first roll replaces them.
    int lo = 1000, hi = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        // A seed per round makes the rolls the same on every run, so the limits below cannot fail
        // by chance.
        f.engine.random().setSeed(seed);
        // The 300 rounds move the clock by only about 930 s. The loop thus relies on
        // ButtonClaimReward taking a box without asking CanClaimReward first.
        f.takeAndOpen();
        lo = std::min(lo, f.reward->CoinsReward);
        hi = std::max(hi, f.reward->CoinsReward);
        f.reward->ButtonClaimRewards();
    }
    EXPECT_GE(lo, 300);
    EXPECT_LE(hi, 999);
    EXPECT_LT(lo, 330) << "the whole range is used";
    EXPECT_GT(hi, 970);
}

// The count of lunchboxes opened before this one decides the paint; an owned paint is not won
// again and the coin icon stays alone.
TEST(Lunchbox, PaintUnlocksByCount) {
    struct Case {
        int countBefore;
        int paint;  // -1: coins only
        bool alreadyOwned;
    } cases[] = {{0, 0, false}, {1, -1, false}, {2, -1, false},      {3, 1, false},
                 {6, 2, false}, {12, 3, false}, {24, 4, false},      {25, -1, false},
                 {0, -1, true}, {3, -1, true},  {INT_MAX, -1, false}};
    for (auto c : cases) {
        DailyFixture f;
        f.store().setInt("LifetimeRewardsGranted", c.countBefore);
        // The short form fits only the two owned cases in the table: count 0 wins paint 0 and
        // count 3 wins paint 1. An owned case with another count needs a proper lookup here.
        if (c.alreadyOwned) f.store().setInt(kPaintKeys[c.countBefore == 0 ? 0 : 1], 1);
        f.start();
        f.takeAndOpen();
        ASSERT_TRUE(f.rewardScreen->activeInHierarchy());
        // A count at the top of the range stays there instead of wrapping to a negative one.
        EXPECT_EQ(f.store().getInt("LifetimeRewardsGranted"),
                  c.countBefore == INT_MAX ? INT_MAX : c.countBefore + 1);
        EXPECT_EQ(f.paintIcon->activeSelf(), c.paint >= 0) << c.countBefore;
        // With a paint the coin icon moves left to x = -115 to share the screen; alone it sits at
        // x = 0.
        EXPECT_EQ(f.coinIcon->transform().localPosition(), c.paint >= 0 ? Vec3(-115, 51, 0) : Vec3(0, 51, 0))
            << c.countBefore;
        // All five keys are checked, so a paint unlocked by mistake shows up as well as one that
        // was not stored.
        for (int i = 0; i < 5; ++i) {
            const bool owned = i == c.paint || (c.alreadyOwned && i == (c.countBefore == 0 ? 0 : 1));
            EXPECT_EQ(f.store().getInt(kPaintKeys[i]), owned ? 1 : 0) << c.countBefore << " paint " << i;
        }
        if (c.paint >= 0) {
            EXPECT_EQ(f.paintImage->color, kPaint[c.paint]);
        }
    }
}

// Leaving the scene (or a killed process) during the opening loses nothing: the lunchbox is
// still pending at the next start and opens then.
TEST(Lunchbox, LeavingDuringTheOpeningKeepsItPending) {
    DailyFixture f;
    f.start();
    f.reward->ButtonClaimReward();
    f.reward->OpenUnlockScreen();
    f.reward->ButtonOpenLunchbox();
    f.seconds(1.5);
    // Half way through the opening the scene is built anew, so the running opening goes with the
    // old objects. Count and paint are still untouched because they are stored only at its end.
    f.start();
    EXPECT_EQ(f.store().getInt("RewardPendingOpen"), 1);
    EXPECT_EQ(f.store().getInt("LifetimeRewardsGranted"), 0);
    EXPECT_EQ(f.store().getInt(kPaintKeys[0]), 0);
    EXPECT_TRUE(f.notifier->activeSelf());
    f.reward->OpenUnlockScreen();
    // The new component has no opening in progress, so it offers the button for the box that is
    // still pending.
    EXPECT_TRUE(f.openButton->activeSelf());
    f.reward->ButtonOpenLunchbox();
    f.seconds(3.1);
    EXPECT_TRUE(f.rewardScreen->activeInHierarchy());
    EXPECT_EQ(f.store().getInt(kPaintKeys[0]), 1);
    EXPECT_EQ(f.store().getInt("LifetimeRewardsGranted"), 1);
}

// Kept as designed: the rolled coins are paid by the claim button only, so leaving with the
// rewards shown loses them, while the count and the paint are already stored.
TEST(Lunchbox, LeavingWithTheRewardsShownLosesOnlyTheCoins) {
    DailyFixture f;
    f.store().setInt("Main Amount", 50);
    f.start();
    f.takeAndOpen();
    // The scene is left without ButtonClaimRewards having been pressed.
    f.start();
    EXPECT_EQ(f.balance(), 50);
    EXPECT_EQ(f.store().getInt("RewardPendingOpen"), 0);
    EXPECT_EQ(f.store().getInt("LifetimeRewardsGranted"), 1);
    EXPECT_EQ(f.store().getInt(kPaintKeys[0]), 1);
    EXPECT_FALSE(f.notifier->activeSelf());
}

TEST(Lunchbox, ASecondOpenDuringTheOpeningIsIgnoredAndARoadClaimStaysPending) {
    DailyFixture f;
    f.start();
    f.reward->ButtonClaimReward();
    f.reward->OpenUnlockScreen();
    f.reward->ButtonOpenLunchbox();
    f.seconds(1);
    f.reward->OpenUnlockScreen();  // reopened while the box opens: no open button
    EXPECT_TRUE(f.unlock->activeSelf());
    EXPECT_FALSE(f.openButton->activeSelf());
    f.reward->ButtonOpenLunchbox();
    // The clock jumps but no game time passes, so the opening doesn't get ahead. The jump only
    // makes another road box claimable.
    f.engine.clock().advance(25 * kHour);
    ASSERT_TRUE(f.reward->CanClaimReward());
    f.reward->ButtonClaimReward();  // another box taken on the road meanwhile
    // Together with the second before, this makes 3.1 s since the first press, enough for that
    // opening alone.
    f.seconds(2.1);
    EXPECT_TRUE(f.unlock->activeSelf()) << "the rewards show on the open unlock screen";
    EXPECT_TRUE(f.rewardScreen->activeSelf());
    EXPECT_EQ(f.store().getInt("LifetimeRewardsGranted"), 1) << "one opening, one count";
    EXPECT_EQ(f.store().getInt("RewardPendingOpen"), 1) << "the second box still waits";
    EXPECT_TRUE(f.notifier->activeSelf());
    EXPECT_FALSE(f.openButton->activeSelf()) << "not while rewards wait to be collected";
    // Had the second press started an opening of its own, it would have ended at about 4 s.
    // Waiting until 8.1 s shows that the count stays at 1.
    f.seconds(5);
    EXPECT_EQ(f.store().getInt("LifetimeRewardsGranted"), 1);

    // Collecting the rewards is what frees the screen: the next time it opens, the button for the
    // second box is back.
    f.reward->ButtonClaimRewards();
    f.reward->OpenUnlockScreen();
    EXPECT_TRUE(f.openButton->activeSelf());
    f.reward->ButtonOpenLunchbox();
    f.seconds(3.1);
    EXPECT_EQ(f.store().getInt("LifetimeRewardsGranted"), 2);
    EXPECT_EQ(f.store().getInt("RewardPendingOpen"), 0);
}

TEST(Lunchbox, StateFields) {
    DailyFixture f;
    f.store().setInt("RewardStreak", 4);
    f.engine.clock().set(kT0);
    // A claim made just now keeps the streak of 4: with a gap of zero, the first frame neither
    // resets it nor charges a penalty.
    f.store().setString("LastDailyRewardTime", LocalClock::format(double(kT0)));
    f.start();
    f.reward->ButtonClaimReward();
    StateWriter w;
    f.reward->writeState(w);
    // The size is asserted first, because the checks below index both fields and also fix their
    // order.
    ASSERT_EQ(w.fields().size(), 2u);
    EXPECT_EQ(w.fields()[0], (std::pair<std::string, std::string>{"streak", "4"}));
    EXPECT_EQ(w.fields()[1], (std::pair<std::string, std::string>{"reward_pending", "true"}));
}

}  // namespace
