#pragma once
#include <string>

#include "platform/Component.h"

/// A button's click sound, played through the sound manager (operation "PlayButtonSound1").
class PlayButtonSound : public Component {
public:
    PlayButtonSound();

    /// The clip of the button, set in the scene.
    std::string ButtonSound1;

    /// Plays ButtonSound1 through SoundManager::PlaySound; nothing without a sound manager.
    void PlayButtonSound1();
};
