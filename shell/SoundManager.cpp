#include "shell/SoundManager.h"

#include <cmath>

#include "platform/Audio.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/SingleInstance.h"
#include "shell/MusicControlls.h"

float SoundManager::storedVolume(const Store& store) {
    // A value stored with another type, or one that is no number (the audio service would take
    // NaN as silence), reads as full volume rather than as silence. The entry is left as it is.
    const float volume = store.getFloat("SavedVolume", 1.0f);
    return std::isfinite(volume) ? volume : 1.0f;
}

void SoundManager::onCreate() { claimLiveInstance(*this, /*keepAcrossLoads=*/true); }

void SoundManager::onStart() {
    if (!isLive()) return;
    Store& store = engine().store();
    if (require(_effectsSource, "SoundManager: the effects source"))
        _effectsSource->setMute(store.getInt("EffectsVol") == 1);
    if (!store.hasKey("SavedVolume")) store.setFloat("SavedVolume", 1.0f);
    ChangeMasterVolume(storedVolume(store));
}

void SoundManager::PlaySound(std::string_view clip) {
    if (require(_effectsSource, "SoundManager: the effects source")) _effectsSource->playOneShot(clip);
}

void SoundManager::StopSound() {
    if (require(_effectsSource, "SoundManager: the effects source")) _effectsSource->stop();
}

void SoundManager::ChangeMasterVolume(float value) { engine().audio().setMasterVolume(value); }

void SoundManager::ToggleEffects() {
    if (require(_effectsSource, "SoundManager: the effects source"))
        _effectsSource->setMute(!_effectsSource->mute());
}

void SoundManager::writeState(StateWriter& out) const {
    if (!isLive()) return;
    out.field("volume", engine().audio().masterVolume());
    if (out.wants("music")) out.field("music", MusicControlls::musicPlaying(engine()) ? "on" : "off");
    out.field("effects", _effectsSource && !_effectsSource->mute() ? "on" : "off");
}
