/*
 * Turns the counters of a finished run into stored bests and one overall score. onStart fetches
 * the two components that hold the counters, ScoreCalculator compares them with the store and
 * copies the results into the fields, and ResetValues clears the pick-up counters. Settling has to
 * come before resetting, or the run's counts are lost.
 */
#include "highway/OverallRankingSystem.h"

#include <cstdint>

#include "highway/CurrencySystem.h"
#include "highway/PickUpSystem.h"
#include "platform/Engine.h"

namespace {

// Stores `runValue` under `key` when it beats the stored best; returns the best kept.
int raiseBest(Store& store, const char* key, int runValue) {
    // A missing key reads 0, so a first run with a count of 0 writes nothing.
    if (store.getInt(key) < runValue) store.setInt(key, runValue);
    return store.getInt(key);
}

}  // namespace

void OverallRankingSystem::onCreate() {
    operation("ScoreCalculator", [this] { ScoreCalculator(); });
    operation("ResetValues", [this] { ResetValues(); });
}

void OverallRankingSystem::onStart() {
    if (!require(player, "OverallRankingSystem: player")) return;
    _currencySystem = player->getComponent<CurrencySystem>();
    _pickUpSystem = player->getComponent<PickUpSystem>();
}

int OverallRankingSystem::overallOf(int distance, int passengers, int coins, int escapes, int greenLights) {
    // For example 1200 + 10 + 300 + 2 + 8 = 1520, which gives 304.
    const int64_t sum = int64_t(distance) + passengers + coins + escapes + greenLights;
    return static_cast<int>(sum / 5);
}

void OverallRankingSystem::ScoreCalculator() {
    if (!require(_currencySystem, "OverallRankingSystem: the CurrencySystem of player")) return;
    if (!require(_pickUpSystem, "OverallRankingSystem: the PickUpSystem of player")) return;
    Store& store = engine().store();
    int distance = 0, coins = 0, passengers = 0, escapes = 0, greenLights = 0, overall = 0;
    // One transaction: a process killed here keeps either the old bests with their overall
    // score or the new ones with theirs. The fields change only once it has committed.
    store.batch([&] {
        // The two distance bests are only read here, so a new one counts only if it was stored
        // before this call.
        const int highScore = store.getInt("HighScore");
        const int steering = store.getInt("HighScoreSteering");
        distance = highScore > steering ? highScore : steering;
        coins = raiseBest(store, "LongestCoinRun", _currencySystem->run_amount);
        passengers = raiseBest(store, "MostPassengers", _pickUpSystem->passengerCount);
        escapes = raiseBest(store, "MostEscapes", _pickUpSystem->copsEscaped);
        greenLights = raiseBest(store, "MostGreenLights", _pickUpSystem->greenLightPassed);
        // Uses the bests just raised, not the run's own counts, so a weak run can't lower the
        // mean.
        overall =
            raiseBest(store, "OverAllScore", overallOf(distance, passengers, coins, escapes, greenLights));
    });
    longestDistance = distance;
    mostRunCoins = coins;
    mostPassengers = passengers;
    mostRunEscapes = escapes;
    mostGreenRobots = greenLights;
    overAllScore = overall;
}

// The run's coins (run_amount) are left untouched here.
void OverallRankingSystem::ResetValues() {
    if (!require(_pickUpSystem, "OverallRankingSystem: the PickUpSystem of player")) return;
    _pickUpSystem->copsEscaped = 0;
    _pickUpSystem->passengerCount = 0;
    _pickUpSystem->greenLightPassed = 0;
}
