#pragma once
#include "platform/Component.h"

/// The live half of the effects button: flips the sound manager's effects mute
/// (operation "Toggle"). Nothing is stored; MusicControlls::ToggleColour is the stored half.
class ToggleEffectsAudio : public Component {
public:
    ToggleEffectsAudio();

    /// The component acts only while this is true (scene data).
    bool _toggleEffects = false;

    /// When _toggleEffects: SoundManager::ToggleEffects; otherwise nothing.
    void Toggle();
};
