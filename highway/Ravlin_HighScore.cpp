/*
 * Runs a distance score by handing this component's own fields to a DistanceScore made afresh for
 * each step or reset. The first frame finds the car's driver and reads the stored best; later
 * frames step the score, then refresh the label.
 */
#include "highway/Ravlin_HighScore.h"

#include <string>

#include "highway/TestCharacterController.h"
#include "platform/Engine.h"
#include "platform/Text.h"

void Ravlin_HighScore::onCreate() {
    operation("ResetScore", [this] { ResetScore(); });
}

void Ravlin_HighScore::onStart() {
    Object* player = engine().findWithTag("Player");
    // With no tagged object the controller stays null, so onUpdate skips the step but still writes
    // the label.
    controller = player ? player->getComponent<TestCharacterController>() : nullptr;
    highScore = engine().store().getInt("HighScore");
    require(controller, "Ravlin_HighScore: the TestCharacterController of the \"Player\"");
    require(CurrentScore, "Ravlin_HighScore: CurrentScore");
    require(HighRunEffect, "Ravlin_HighScore: HighRunEffect");
}

void Ravlin_HighScore::onUpdate() {
    if (controller) parts().step(engine(), *controller);  // a record grants nothing here
    if (CurrentScore) CurrentScore->text = std::to_string(scoreInt);
}

void Ravlin_HighScore::ResetScore() { parts().reset(engine()); }
