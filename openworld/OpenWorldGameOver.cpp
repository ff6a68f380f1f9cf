/*
 * Ends a drive in two stages, GameOver for the sound and End for the frozen screen, and
 * RestartScene undoes the freeze before loading.
 */
#include "openworld/OpenWorldGameOver.h"

#include "platform/Engine.h"
#include "platform/SingleInstance.h"
#include "shell/SoundManager.h"

OpenWorldGameOver::OpenWorldGameOver() {
    operation("End", [this] { End(); });
    operation("RestartScene", [this] { RestartScene(); });
}

void OpenWorldGameOver::onStart() { claimLiveInstance(*this, /*keepAcrossLoads=*/false); }

void OpenWorldGameOver::GameOver() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(_crashSoundClip);
    // The delay runs in game time, so the freeze has to wait for End: at time scale 0 it would
    // never come due. Crashes at 10 s and 10.2 s ask for End at 10.5 s and 10.7 s, and the first
    // stops the clock before the second.
    invoke("End", 0.5);
}

void OpenWorldGameOver::End() {
    engine().setTimeScale(0);
    if (GreyscaleEffect) GreyscaleEffect->setActive(true);
    if (GameOverUI) GameOverUI->setActive(true);
    if (CarAudio) CarAudio->setActive(false);
    ended = true;
}

void OpenWorldGameOver::RestartScene() {
    engine().setTimeScale(1);
    engine().loadScene("OpenWorldTest");
}

void OpenWorldGameOver::writeState(StateWriter& out) const {
    // Before the first frame of a new scene nothing is registered yet: the scene's own answers.
    if (!OWGOInstance || OWGOInstance.get() == this) out.field("gameover", ended);
}
