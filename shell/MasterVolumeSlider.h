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
    /// Sets the slider to stored "SavedVolume" (clamped by the slider; a missing key reads as
    /// 1.0, as it does for the sound manager), applies the slider's value as the master volume,
    /// and from then on applies each change of the slider without storing it.
    void onStart() override;
};
