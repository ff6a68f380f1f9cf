#pragma once
#include "highway/Test_HighScore.h"

/// A second distance score of the same shape as Test_HighScore: the same per-frame step against
/// the stored best "HighScore" and the same reset, but its record effect grants no experience.
/// Nothing else refers to it; the highway scene doesn't carry it.
class Ravlin_HighScore : public Test_HighScore {
public:
    Ravlin_HighScore() : Test_HighScore(false, "Ravlin_HighScore") {}
    /// The best held against: "HighScore" at the first frame and at ResetScore; follows
    /// scoreInt while the run is at or above it.
    int& highScore = highScoreSwiping;

    /// Writes no `state` fields: the scene's score is Test_HighScore's.
    void writeState(StateWriter&) const override {}
};
