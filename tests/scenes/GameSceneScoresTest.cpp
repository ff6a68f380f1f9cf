// "Game_Scene" as built: the bests settled from the car's own run counters at a run's end.
#include <gtest/gtest.h>

#include "highway/CurrencySystem.h"
#include "highway/OverallRankingSystem.h"
#include "highway/PickUpSystem.h"
#include "platform/Engine.h"
#include "scenes/Scenes.h"

namespace {

// The settle operation the run end will call reads the car's coins and pick-up counters.
TEST(GameSceneScores, TheRunEndSettlesTheCarsCounters) {
    Engine engine;
    registerScenes(engine, GameConfig{});
    ASSERT_TRUE(engine.loadScene("Game_Scene"));
    engine.frame(1.0 / 30);
    Object* car = engine.find("PLAYER_VEHICLE");
    auto* ranking = engine.findObjectOfType<OverallRankingSystem>();
    ASSERT_NE(car, nullptr);
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->object().name(), "GameManager");
    car->getComponent<CurrencySystem>()->run_amount = 30;
    auto* pickUps = car->getComponent<PickUpSystem>();
    ASSERT_NE(pickUps, nullptr);
    pickUps->passengerCount = 4;
    pickUps->copsEscaped = 1;
    pickUps->greenLightPassed = 5;

    ASSERT_TRUE(ranking->call("ScoreCalculator"));
    Store& store = engine.store();
    EXPECT_EQ(store.getInt("LongestCoinRun"), 30);
    EXPECT_EQ(store.getInt("MostPassengers"), 4);
    EXPECT_EQ(store.getInt("MostEscapes"), 1);
    EXPECT_EQ(store.getInt("MostGreenLights"), 5);
    EXPECT_EQ(store.getInt("OverAllScore"), (0 + 30 + 4 + 1 + 5) / 5);  // the first frame's score is 0
    ASSERT_TRUE(ranking->call("ResetValues"));
    EXPECT_EQ(pickUps->passengerCount + pickUps->copsEscaped + pickUps->greenLightPassed, 0);
}

}  // namespace
