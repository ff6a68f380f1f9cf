#pragma once
#include <cstdint>

#include "platform/Color.h"
#include "platform/Component.h"

class AudioSource;
class Engine;
class Image;

/// Switches the scene's music track (the audio source on this object) on and off and colours the
/// back plates of the music and effects buttons. Stored keys (ints, 1 = off, missing = on):
/// "Music", written by ToggleMusic, and "EffectsVol", written by ToggleColour; both are read
/// again at each scene start. ToggleColour changes only the plate and the stored flag: the live
/// effects mute is ToggleEffectsAudio's half, and a button bound to both keeps them in step.
/// Operations (button targets): "ToggleMusic", "ToggleColour".
class MusicControlls : public Component {
public:
    /// A colour as 8-bit channels; shown as each channel divided by 255.
    struct Rgba8 {
        std::uint8_t r = 255, g = 255, b = 255, a = 255;
        Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    };

    MusicControlls();

    /// The audio source on this object, taken at the first frame (a value set before is replaced).
    Handle<AudioSource> MusicTrack;
    /// Whether the music is on.
    bool MusicPlaying = true;
    /// Whether the effects plate shows the active colour.
    bool EffectsColour = true;
    /// Plate colours for on and off, set in the scene.
    Rgba8 ActiveColor, InactiveColor;
    /// Back plate of the music button; required by the first frame and by ToggleMusic.
    Handle<Image> RadioBackPlate;
    /// Back plate of the effects button: coloured at the first frame only where set; required
    /// by ToggleColour.
    Handle<Image> EffectsBackPlate;

    /// Music on: pause the track, radio plate inactive, store 1 under "Music", log
    /// "Toggle: Music Paused". Music off: play the track again (a paused track resumes where it
    /// was), radio plate active, store 0, log "Toggle: Music Play".
    void ToggleMusic();
    /// Effects plate on: inactive colour, store 1 under "EffectsVol". Off: store 0, active colour.
    void ToggleColour();

    /// True while the music track of some MusicControlls plays.
    static bool musicPlaying(const Engine& engine);

protected:
    /// Takes the track; from stored "Music" starts or pauses it, colours the radio plate and logs
    /// "Start: Music Play" or "Start: Music Paused"; from stored "EffectsVol" sets EffectsColour
    /// and colours the effects plate where it is set.
    void onStart() override;
};
