#pragma once

class BasicDailyReward;
class CurrencySystem;
class Engine;
class Object;
struct GameSceneLaneContent;
struct GameScenePickUps;
struct GameSceneRoad;
struct GameSceneRunEnd;

/// What the daily-reward builder made. Valid while the scene is being built.
struct GameSceneDailyReward {
    BasicDailyReward* reward = nullptr;  // on "DailyReward", tagged "RewardCheck"
    Object* panel = nullptr;             // "DailyRewardPanel"
    Object* unlockScreen = nullptr;      // "UnlockScreen"
};

/// The daily coin streak and the lunchbox: BasicDailyReward on "DailyReward" (tag "RewardCheck"),
/// paying through the car's `coins`, with the five lunchbox paints of LunchboxPaints.h. Under the
/// road's "Canvas":
///   DailyRewardPanel      hidden until a claim is due: "GrantDailyCoinsReward_0".."_8"
///   RewardHomeScreenButton  the run end's home-screen control, now calling OpenUnlockScreen;
///                         "RewardNotifier" under it shows while a lunchbox waits
///   UnlockScreen          hidden: "ButtonOpenLunchbox", and "RewardScreen" (hidden) with
///                         "CoinRewardAmountText", "CoinRewardIcon", "PaintRewardIcon" holding
///                         "PaintRewardImage", and "ButtonClaimRewards"
/// The opening animation is the template "LunchBoxAnim". The lane content finds it by its tag and
/// asks CanClaimReward before placing the cooler box; the pick-ups claim a box only while it says a claim is
/// due.
GameSceneDailyReward buildGameSceneDailyReward(Engine& engine, const GameSceneRoad& road,
                                               const GameScenePickUps& pickUps, CurrencySystem* coins,
                                               const GameSceneRunEnd& runEnd);
