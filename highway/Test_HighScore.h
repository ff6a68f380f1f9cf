#pragma once
#include <string>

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
    Test_HighScore() = default;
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
    static constexpr Color recordColour{1.0f, 0.7960784f, 0.0f, 1.0f};

    /// Restart: highScoreSwiping = stored "HighScore", the label white, the effect stopped, then
    /// score and scoreInt 0. Called by the run end's restart.
    void ResetScore();

    /// `score` (scoreInt) and `best` (highScoreSwiping).
    void writeState(StateWriter& out) const override;

protected:
    /// For a score of the same step that grants no experience; `who` names it in log lines.
    Test_HighScore(bool grantsExperience, const char* who) : grantsExperience_(grantsExperience), who_(who) {}
    void onCreate() override;  // registers ResetScore as an operation
    void onStart() override;   // finds the controller, reads the best
    /// The score step, then the label shows scoreInt (also in frames that changed nothing).
    void onUpdate() override;

private:
    /// The score step: nothing while the controller stops the car; else the score grows by
    /// scaled frame time x speed / 10, and at or above the best the record state goes on.
    void HighScore();
    /// True when `h` is there; otherwise logs it missing under this score's name (the text is
    /// built only then, so a frame with everything present allocates nothing).
    template <class T>
    bool present(const Handle<T>& h, const char* what) const {
        return h || require(h, std::string(who_) + ": " + what);
    }

    bool grantsExperience_ = true;
    const char* who_ = "Test_HighScore";
};
