/*
 * Forwards a button press to the process-wide sound manager, which plays the clip on its effects
 * source.
 */
#include "shell/PlayButtonSound.h"

#include "shell/SoundManager.h"

PlayButtonSound::PlayButtonSound() {
    operation("PlayButtonSound1", [this] { PlayButtonSound1(); });
}

void PlayButtonSound::PlayButtonSound1() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(ButtonSound1);
}
