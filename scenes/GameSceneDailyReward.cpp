/*
 * Builds the daily coin panel, the home-screen control and the lunchbox screens, and binds them
 * all to one BasicDailyReward. That component is created and given its clip, paints and animation
 * first; the three build helpers then store their objects in it and bind their buttons to its
 * methods. Last, the pick-up system gets two callbacks that ask the same component whether a claim
 * is due and make the claim. The road, pick-ups and run end must therefore be built before this.
 */
#include "scenes/GameSceneDailyReward.h"

#include <string>

#include "highway/BasicDailyReward.h"
#include "highway/CurrencySystem.h"
#include "highway/GameEndSystem.h"
#include "highway/PickUpSystem.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Color.h"
#include "scenes/GameSceneLaneContent.h"
#include "scenes/GameScenePickUps.h"
#include "scenes/GameSceneRoad.h"
#include "scenes/GameSceneRunEnd.h"
#include "scenes/GameSceneUi.h"
#include "scenes/LunchboxPaints.h"

namespace {

using namespace gameSceneUi;

constexpr const char* kDailyCoinsClip = "daily_coins";
const Color kCurrentDay{1, 0.75f, 0, 1};
const Color kOtherDay{0.35f, 0.35f, 0.35f, 1};

void buildDailyPanel(Engine& engine, BasicDailyReward& reward, Object* canvas, GameSceneDailyReward& out) {
    Object& panelObject = panel(engine, "DailyRewardPanel", canvas, false);
    out.panel = &panelObject;
    reward.DailyRewardPanel = &panelObject;
    reward.ActiveRewardColour = kCurrentDay;
    reward.DisabledRewardColour = kOtherDay;
    // The number of buttons follows the size of dailyPay, so a longer pay table adds buttons
    // without a change here.
    for (int day = 0; day < int(BasicDailyReward::dailyPay.size()); ++day) {
        // Lays the days out in rows of three, 360 apart across and 300 down; day / 3 is an integer
        // division that gives the row. Day 0 lands at (-360, 400), day 4 at (0, 100) and day 8 at
        // (360, -200).
        const Vec2 at{-360.0f + 360.0f * float(day % 3), 400.0f - 300.0f * float(day / 3)};
        Button& b = button(engine, "GrantDailyCoinsReward_" + std::to_string(day), &panelObject, at, reward,
                           "GrantDailyCoinsReward");
        // Pushed in day order, so the index in this list is the day. The buttons all call the same
        // method.
        reward.DailyRewardButtons.push_back(&b);
    }
}

void buildHomeControl(Engine& engine, BasicDailyReward& reward, const GameSceneRunEnd& runEnd) {
    // Both the run end and its control may be absent. In that case the notifier is not made either
    // and RewardNotifier is left unset, while the other screens are still built.
    Object* control = runEnd.end ? runEnd.end->RewardHomeScreenButton.get() : nullptr;
    if (!require(engine, control, "buildGameSceneDailyReward: the run end's \"RewardHomeScreenButton\""))
        return;
    control->addComponent<Button>().bind(reward, "OpenUnlockScreen");
    Object& notifier = engine.createObject("RewardNotifier", control);
    place(notifier, {40, 40});
    notifier.addComponent<Image>().color = Color::red();
    notifier.setActive(false);
    reward.RewardNotifier = &notifier;
}

void buildUnlockScreen(Engine& engine, BasicDailyReward& reward, Object* canvas, GameSceneDailyReward& out) {
    Object& screen = panel(engine, "UnlockScreen", canvas, false);
    out.unlockScreen = &screen;
    reward.UnlockScreen = &screen;
    reward.RewardUnlockButton =
        &button(engine, "ButtonOpenLunchbox", &screen, {0, -300}, reward, "ButtonOpenLunchbox").object();

    // A child of the unlock screen with its own hidden state: showing the outer screen alone does
    // not reveal the rewards.
    Object& rewards = panel(engine, "RewardScreen", &screen, false);
    reward.RewardScreen = &rewards;
    reward.CoinRewardAmountText = &label(engine, "CoinRewardAmountText", &rewards, {0, -40});
    Object& coinIcon = engine.createObject("CoinRewardIcon", &rewards);
    coinIcon.addComponent<Image>();
    reward.CoinRewardIcon = &coinIcon;
    Object& paintIcon = engine.createObject("PaintRewardIcon", &rewards);
    paintIcon.transform().setLocalPosition({115, 51, 0});
    // Hides the paint image below it as well, so the icon and its picture appear together.
    paintIcon.setActive(false);
    reward.PaintRewardIcon = &paintIcon;
    reward.PaintRewardImage = &engine.createObject("PaintRewardImage", &paintIcon).addComponent<Image>();
    button(engine, "ButtonClaimRewards", &rewards, {0, -300}, reward, "ButtonClaimRewards");
}

void setPaints(BasicDailyReward& reward) {
    // Key and colour of a paint share index i, so a drawn index gives a matching pair. Both target
    // arrays need room for every entry of kLunchboxPaints.
    for (size_t i = 0; i < kLunchboxPaints.size(); ++i) {
        reward.PaintRewardKeys[i] = kLunchboxPaints[i].key;
        // The table stores the hex digits without the leading '#', which is added for the parser.
        parseHtmlColor(std::string("#") + kLunchboxPaints[i].hex, reward.RewardColour[i]);
    }
}

}  // namespace

GameSceneDailyReward buildGameSceneDailyReward(Engine& engine, const GameSceneRoad& road,
                                               const GameScenePickUps& pickUps, CurrencySystem* coins,
                                               const GameSceneRunEnd& runEnd) {
    GameSceneDailyReward out;
    engine.audio().setClipLength(kDailyCoinsClip, 1.0);
    engine.building([&] {
        Object& holder = engine.createObject("DailyReward");
        holder.setTag("RewardCheck");
        auto& reward = holder.addComponent<BasicDailyReward>();
        out.reward = &reward;
        // May be null, as buildRunCoins returns null without a car.
        reward.CS = coins;
        reward._coinCollectClip = kDailyCoinsClip;
        reward.LunchboxAnimationObject = [](Object& root) { root.addComponent<Animator>("Opening"); };
        setPaints(reward);
        buildDailyPanel(engine, reward, road.canvas, out);
        buildHomeControl(engine, reward, runEnd);
        buildUnlockScreen(engine, reward, road.canvas, out);

        const Handle<BasicDailyReward> h(reward);
        if (require(engine, pickUps.pickUps, "buildGameSceneDailyReward: the pick-ups")) {
            // The callbacks can outlive the reward object, so they hold a handle. Once it is gone
            // no claim is due and claiming does nothing.
            pickUps.pickUps->lunchboxClaimDue = [h] { return h && h->CanClaimReward(); };
            pickUps.pickUps->ButtonClaimReward = [h] {
                if (h) h->ButtonClaimReward();
            };
        }
    });
    return out;
}
