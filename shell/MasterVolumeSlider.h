#pragma once
#include "platform/Component.h"

class Slider;

/// Shows the stored master volume on a slider and applies every move of it at once through the
/// sound manager; the value is stored only by SaveSound (operation "SaveSound").
class MasterVolumeSlider : public Component {
public:
    MasterVolumeSlider();

    /// The slider, set in the scene.
    Handle<Slider> _slider;

    /// Stores the slider's current value under "SavedVolume".
    void SaveSound();

protected:
    /// Sets the slider to stored "SavedVolume" as the sound manager reads it (missing, of another
    /// type or no finite number: 1.0), clamped by the slider, applies the slider's value as the
    /// master volume,
    /// and from then on applies each change of the slider without storing it.
    void onStart() override;
};
