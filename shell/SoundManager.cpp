#include "shell/SoundManager.h"

#include "platform/Audio.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "shell/MusicControlls.h"

Handle<SoundManager> SoundManager::Instance;

void SoundManager::onCreate() {
    if (Instance) {
        // Destroying the object outright would free this component while its own onCreate is
        // still running; the end of the frame removes it instead, and until then it does nothing.
        engine().destroy(object(), 0.0);
        return;
    }
    Instance = Handle<SoundManager>(this);
    engine().keepAcrossLoads(object());
}

void SoundManager::onStart() {
    if (!isLive()) return;
    Store& store = engine().store();
    if (require(_effectsSource, "SoundManager: the effects source"))
        _effectsSource->setMute(store.getInt("EffectsVol") == 1);
    if (!store.hasKey("SavedVolume")) store.setFloat("SavedVolume", 1.0f);
    // A value stored with another type reads as full volume rather than as silence.
    ChangeMasterVolume(store.getFloat("SavedVolume", 1.0f));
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
    out.field("music", MusicControlls::musicPlaying(engine()) ? "on" : "off");
    out.field("effects", _effectsSource && !_effectsSource->mute() ? "on" : "off");
}
