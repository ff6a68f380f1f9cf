#include "shell/MasterVolumeSlider.h"

#include "platform/Engine.h"
#include "platform/Slider.h"
#include "shell/SoundManager.h"

namespace {
void applyVolume(Engine& engine, float value) {
    if (require(engine, SoundManager::Instance, "MasterVolumeSlider: the sound manager"))
        SoundManager::Instance->ChangeMasterVolume(value);
}
}  // namespace

MasterVolumeSlider::MasterVolumeSlider() {
    operation("SaveSound", [this] { SaveSound(); });
}

void MasterVolumeSlider::onStart() {
    if (!require(_slider, "MasterVolumeSlider: the slider")) return;
    // Missing after a data wipe too, once the sound manager has had its only first frame: read
    // as 0 it would silence the game from the next scene on.
    _slider->setValue(SoundManager::storedVolume(engine().store()));
    applyVolume(engine(), _slider->value());
    Handle<MasterVolumeSlider> self(this);
    _slider->onValueChanged.addListener([self](float value) {
        if (self) applyVolume(self->engine(), value);
    });
}

void MasterVolumeSlider::SaveSound() {
    if (require(_slider, "MasterVolumeSlider: the slider"))
        engine().store().setFloat("SavedVolume", _slider->value());
}
