#pragma once

#include "highway/DistanceScore.h"
#include "platform/Color.h"
#include "platform/Component.h"

class ParticleEffect;
class TestCharacterController;
class Text;

/// The highway run's distance score, on the player's car: one point per 10 units driven, shown
/// in a label every frame and held against the stored best "HighScore" (int, missing reads 0).
/// From the first frame in which the run reaches the best (equal counts), the best follows the
/// score and is stored in every frame, the label turns gold and the record effect plays; each
/// start of that effect grants 50 experience.
class Test_HighScore : public Component {
public:
    /// The run's distance score with its fraction; 0 at scene start and after ResetScore.
    float score = 0;
    /// The best the run is held against: "HighScore" as read at the first frame and at
    /// ResetScore; while the run is at or above it, it follows scoreInt.
    int highScoreSwiping = 0;
    /// `score` truncated toward zero: the run's score as shown. Read by the lane content and
    /// the run end.
    int scoreInt = 0;
    /// Shows scoreInt in decimal (scene).
    Handle<Text> CurrentScore;
    /// The record effect (scene). Whether it loops decides whether the 50-point grant comes
    /// once per record run or again each time the effect has run out.
    Handle<ParticleEffect> HighRunEffect;
    /// The driver of the object tagged "Player", found at the first frame; its `game_over` and
    /// `movementSpeed` are read.
    Handle<TestCharacterController> controller;

    /// Label colour of a record run: red 255, green 203, blue 0, opaque.
    static constexpr Color recordColour = DistanceScore::recordColour;

    /// Restart: highScoreSwiping = stored "HighScore", the label white, the effect stopped, then
    /// score and scoreInt 0. Called by the run end's restart.
    void ResetScore();

    /// `score` (scoreInt) and `best` (highScoreSwiping).
    void writeState(StateWriter& out) const override;

protected:
    void onCreate() override;  // registers ResetScore as an operation
    /// Finds the controller, reads the best; names a missing controller, label or effect once.
    void onStart() override;
    /// The score step, then the label shows scoreInt (also in frames that changed nothing).
    void onUpdate() override;

private:
    /// The score step (DistanceScore::step); a start of the record effect grants 50 experience.
    void HighScore();
    DistanceScore parts() { return {score, highScoreSwiping, scoreInt, CurrentScore, HighRunEffect}; }
};
