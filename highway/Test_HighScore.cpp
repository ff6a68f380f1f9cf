#include "highway/Test_HighScore.h"

#include <string>

#include "highway/TestCharacterController.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/Text.h"
#include "shell/PlayerLevelSystem.h"

namespace {

// Truncates toward zero; a score past the 32-bit range (only a scene speed far beyond the
// game's could get there) holds at the bound instead of being undefined.
int truncated(float score) {
    if (score >= 2147483648.0f) return 2147483647;
    if (score <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(score);
}

}  // namespace

void Test_HighScore::onCreate() {
    operation("ResetScore", [this] { ResetScore(); });
}

void Test_HighScore::onStart() {
    Object* player = engine().findWithTag("Player");
    controller = player ? player->getComponent<TestCharacterController>() : nullptr;
    highScoreSwiping = engine().store().getInt("HighScore");
}

void Test_HighScore::onUpdate() {
    HighScore();
    if (present(CurrentScore, "CurrentScore")) CurrentScore->text = std::to_string(scoreInt);
}

void Test_HighScore::HighScore() {
    if (!present(controller, "the TestCharacterController of the \"Player\"")) return;
    if (controller->game_over) return;
    // The game's 32-bit steps, one at a time: product, division, sum.
    const float driven = engine().time().deltaTime * controller->movementSpeed;
    const float points = driven / 10.0f;
    score = score + points;
    scoreInt = truncated(score);
    if (scoreInt < highScoreSwiping) return;

    if (present(HighRunEffect, "HighRunEffect") && !HighRunEffect->isPlaying()) {
        HighRunEffect->play();
        // The grant comes with a start of the effect: an effect that can't play (hidden) would
        // otherwise pay 50 points in every frame of the record run.
        if (grantsExperience_ && HighRunEffect->isPlaying() &&
            present(PlayerLevelSystem::PLSinstance, "the experience service"))
            PlayerLevelSystem::PLSinstance->AddXP(50);
    }
    highScoreSwiping = scoreInt;
    // Unchanged values cost no write: the store skips them, so this stays cheap between points.
    engine().store().setInt("HighScore", highScoreSwiping);
    if (present(CurrentScore, "CurrentScore")) CurrentScore->color = recordColour;
}

void Test_HighScore::ResetScore() {
    highScoreSwiping = engine().store().getInt("HighScore");
    if (present(CurrentScore, "CurrentScore")) CurrentScore->color = Color::white();
    if (present(HighRunEffect, "HighRunEffect")) HighRunEffect->stop();
    score = 0;
    scoreInt = 0;
}

void Test_HighScore::writeState(StateWriter& out) const {
    out.field("score", scoreInt);
    out.field("best", highScoreSwiping);
}
