/*
 * Relays a button press to the live sound manager.
 */
#include "shell/ToggleEffectsAudio.h"

#include "shell/SoundManager.h"

ToggleEffectsAudio::ToggleEffectsAudio() {
    operation("Toggle", [this] { Toggle(); });
}

void ToggleEffectsAudio::Toggle() {
    // The flag is tested first, so a component switched off never asks for the manager.
    if (_toggleEffects && require(SoundManager::Instance, "ToggleEffectsAudio: the sound manager"))
        SoundManager::Instance->ToggleEffects();
}
