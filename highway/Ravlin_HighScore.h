#pragma once
#include "highway/DistanceScore.h"
#include "platform/Color.h"
#include "platform/Component.h"

class ParticleEffect;
class TestCharacterController;
class Text;

/// A second distance score of the same shape as Test_HighScore, and a separate component (a
/// lookup for Test_HighScore never finds it): the same per-frame step against the stored best
/// "HighScore" and the same reset, but its record effect grants no experience. Nothing else
/// refers to it; the highway scene doesn't carry it.
class Ravlin_HighScore : public Component {
public:
    /// The run's distance score with its fraction; 0 at scene start and after ResetScore.
    float score = 0;
    /// The best held against: "HighScore" at the first frame and at ResetScore; follows
    /// scoreInt while the run is at or above it.
    int highScore = 0;
    /// `score` truncated toward zero.
    int scoreInt = 0;
    /// Shows scoreInt in decimal (scene).
    Handle<Text> CurrentScore;
    /// The record effect (scene).
    Handle<ParticleEffect> HighRunEffect;
    /// The driver of the object tagged "Player", found at the first frame.
    Handle<TestCharacterController> controller;

    /// Label colour of a record run.
    static constexpr Color recordColour = DistanceScore::recordColour;

    /// Restart: highScore = stored "HighScore", the label white, the effect stopped, then score
    /// and scoreInt 0.
    void ResetScore();

protected:
    void onCreate() override;  // registers ResetScore as an operation
    /// Finds the controller, reads the best; names a missing controller, label or effect once.
    void onStart() override;
    /// The score step, then the label shows scoreInt.
    void onUpdate() override;

private:
    DistanceScore parts() { return {score, highScore, scoreInt, CurrentScore, HighRunEffect}; }
};
