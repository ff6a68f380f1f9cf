/*
 * Scores the player's run by distance: each frame advances the score step first and writes the
 * label after it, so the text shows that same frame's score. The step and the restart both work
 * through a DistanceScore built per call from this component's fields. Without a controller the
 * score stands still, but the label is still written.
 */
#include "highway/Test_HighScore.h"

#include <string>

#include "highway/TestCharacterController.h"
#include "platform/Engine.h"
#include "platform/Text.h"
#include "shell/PlayerLevelSystem.h"

namespace {

constexpr int kRecordXP = 50;

}  // namespace

void Test_HighScore::onCreate() {
    operation("ResetScore", [this] { ResetScore(); });
}

void Test_HighScore::onStart() {
    Object* player = engine().findWithTag("Player");
    controller = player ? player->getComponent<TestCharacterController>() : nullptr;
    highScoreSwiping = engine().store().getInt("HighScore");
    require(controller, "Test_HighScore: the TestCharacterController of the \"Player\"");
    require(CurrentScore, "Test_HighScore: CurrentScore");
    require(HighRunEffect, "Test_HighScore: HighRunEffect");
}

void Test_HighScore::onUpdate() {
    HighScore();
    if (CurrentScore) CurrentScore->text = std::to_string(scoreInt);
}

void Test_HighScore::HighScore() {
    if (!controller) return;  // named at the first frame
    // The step comes first in the condition, so the score advances even when there is no
    // experience service to take the grant.
    if (parts().step(engine(), *controller) &&
        require(PlayerLevelSystem::PLSinstance, "Test_HighScore: the experience service"))
        PlayerLevelSystem::PLSinstance->AddXP(kRecordXP);
}

void Test_HighScore::ResetScore() { parts().reset(engine()); }

void Test_HighScore::writeState(StateWriter& out) const {
    out.field("score", scoreInt);
    out.field("best", highScoreSwiping);
}
