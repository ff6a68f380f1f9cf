/*
 * Binds the "hoot" operation to the sound manager, which gets the clip's name.
 */
#include "openworld/OpenWorldHooter.h"

#include "shell/SoundManager.h"

OpenWorldHooter::OpenWorldHooter() {
    operation("hoot", [this] { hoot(); });
}

void OpenWorldHooter::hoot() {
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(HootClip);
}
