#pragma once
#include "platform/Component.h"

class CurrencySystem;
class PickUpSystem;

/// The personal bests of whole runs and the overall score, on the highway's game-manager object.
/// Settled once at the end of every run (ScoreCalculator). Stored keys (integers, missing reads
/// 0): "LongestCoinRun", "MostPassengers", "MostEscapes", "MostGreenLights" (each the maximum
/// over all runs) and "OverAllScore" (the integer mean of those four and the longer of the
/// distance bests "HighScore" and "HighScoreSteering", stored only when it rises). Nothing in
/// the game shows them.
class OverallRankingSystem : public Component {
public:
    /// The larger of "HighScore" and "HighScoreSteering" as read at the last settlement.
    int longestDistance = 0;
    /// "MostPassengers" after the last settlement.
    int mostPassengers = 0;
    /// "LongestCoinRun" after the last settlement.
    int mostRunCoins = 0;
    /// "MostEscapes" after the last settlement.
    int mostRunEscapes = 0;
    /// "MostGreenLights" after the last settlement.
    int mostGreenRobots = 0;
    /// "OverAllScore" after the last settlement.
    int overAllScore = 0;
    /// Taken from `player` at the first frame: the run's coins (run_amount) are read.
    Handle<CurrencySystem> _currencySystem;
    /// Taken from `player` at the first frame: the run's passengers, escapes and green lights.
    Handle<PickUpSystem> _pickUpSystem;
    /// The player's car (scene).
    Handle<Object> player;

    /// Settles the run: each of the four per-run bests is stored when the run's count exceeds it
    /// (a run that only equals a best leaves it alone), then the overall score, (sum of the five
    /// bests) / 5 truncated toward zero, is stored when it exceeds "OverAllScore". The fields end
    /// equal to the stored values. The writes are one store batch. Called by the run end once
    /// per run, after the run's coins and distance went to the missions; without the car's coin
    /// or pick-up component it logs and settles nothing.
    void ScoreCalculator();
    /// Zeroes the run's counters on the pick-up component: copsEscaped, passengerCount,
    /// greenLightPassed.
    void ResetValues();

    /// The overall score of five bests: their sum (taken in 64 bits, so large bests can't wrap it)
    /// divided by 5, truncated toward zero. The mean of 32-bit values always fits in 32 bits.
    static int overallOf(int distance, int passengers, int coins, int escapes, int greenLights);

protected:
    void onCreate() override;  // registers ScoreCalculator and ResetValues as operations
    void onStart() override;   // takes the coin and pick-up components from `player`
};
