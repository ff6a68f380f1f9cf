#include "highway/Ravlin_HighScore.h"

#include <string>

#include "highway/TestCharacterController.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/Text.h"

namespace {

// Truncates toward zero, holding at the 32-bit bounds.
int truncated(float score) {
    if (score >= 2147483648.0f) return 2147483647;
    if (score <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(score);
}

}  // namespace

void Ravlin_HighScore::onCreate() {
    operation("ResetScore", [this] { ResetScore(); });
}

void Ravlin_HighScore::onStart() {
    Object* player = engine().findWithTag("Player");
    controller = player ? player->getComponent<TestCharacterController>() : nullptr;
    highScore = engine().store().getInt("HighScore");
}

void Ravlin_HighScore::onUpdate() {
    HighScore();
    if (require(CurrentScore, "Ravlin_HighScore: CurrentScore"))
        CurrentScore->text = std::to_string(scoreInt);
}

void Ravlin_HighScore::HighScore() {
    if (!require(controller, "Ravlin_HighScore: the TestCharacterController of the \"Player\"")) return;
    if (controller->game_over) return;
    const float driven = engine().time().deltaTime * controller->movementSpeed;
    const float points = driven / 10.0f;
    score = score + points;
    scoreInt = truncated(score);
    if (scoreInt < highScore) return;

    if (require(HighRunEffect, "Ravlin_HighScore: HighRunEffect") && !HighRunEffect->isPlaying())
        HighRunEffect->play();
    highScore = scoreInt;
    engine().store().setInt("HighScore", highScore);
    if (require(CurrentScore, "Ravlin_HighScore: CurrentScore")) CurrentScore->color = recordColour;
}

void Ravlin_HighScore::ResetScore() {
    highScore = engine().store().getInt("HighScore");
    if (require(CurrentScore, "Ravlin_HighScore: CurrentScore")) CurrentScore->color = Color::white();
    if (require(HighRunEffect, "Ravlin_HighScore: HighRunEffect")) HighRunEffect->stop();
    score = 0;
    scoreInt = 0;
}
