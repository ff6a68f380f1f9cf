#pragma once
#include <string_view>

#include "platform/Component.h"
#include "platform/ProcessWide.h"

class AudioSource;
class Store;

/// The process-wide audio service: the effects source on which every sound effect is played,
/// the engine-wide master volume, and the effects mute. The first instance lives until the
/// process ends; a copy that a later scene brings removes itself.
/// Stored keys: "SavedVolume" (float, master volume; written as 1.0 when missing) and
/// "EffectsVol" (int, 1 effects off), both read at the live instance's first frame only.
class SoundManager : public Component {
public:
    /// The live sound manager (process-wide: see platform/ProcessWide.h). Set by the first
    /// instance when it is created and never cleared; one that went with its engine reads as absent.
    static inline Handle<SoundManager>& Instance = processWide::liveInstance<SoundManager>;

    /// The effects source, set in the scene. All effects play on it as overlapping one-shots;
    /// its mute flag is the effects mute. Other components may play on it and stop it directly.
    Handle<AudioSource> _effectsSource;

    /// Plays `clip` once on the effects source at the source's volume, alongside whatever it
    /// already plays. Muted effects play silently (the record says "muted").
    void PlaySound(std::string_view clip);
    /// Stops everything the effects source plays, one-shots included.
    void StopSound();
    /// Sets the engine-wide master volume (clamped to [0, 1] by the audio service). Not stored.
    void ChangeMasterVolume(float value);
    /// Flips the effects source's mute. Not stored.
    void ToggleEffects();
    /// The stored "SavedVolume"; 1.0 when it is missing, stored as another type or no finite
    /// number (range is left to the audio service, which clamps it to [0, 1]).
    static float storedVolume(const Store& store);

    /// `volume` (master volume), `effects` (on/off: the live effects mute) and `music` (on while
    /// the scene's music track plays): the live instance only.
    void writeState(StateWriter& out) const override;

protected:
    /// Registers this instance and keeps its object across scene loads, or, where a live
    /// instance exists, removes this copy's object; a copy takes no further part.
    void onCreate() override;
    /// Applies the stored effects mute, writes "SavedVolume" as 1.0 when it is missing, then
    /// applies storedVolume() as the master volume. Runs once per launch, since the live
    /// instance outlives its scene.
    void onStart() override;

private:
    bool isLive() const { return Instance.get() == this; }
};
