/*
 * Keeps a flag, a plate colour and a stored int in step for each of two buttons. onStart turns the
 * stored ints into flags and colours, and each toggle then flips its flag and writes the int back,
 * so the next scene start finds the last choice.
 */
#include "shell/MusicControlls.h"

#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Image.h"

MusicControlls::MusicControlls() {
    operation("ToggleMusic", [this] { ToggleMusic(); });
    operation("ToggleColour", [this] { ToggleColour(); });
}

void MusicControlls::onStart() {
    MusicTrack = getComponent<AudioSource>();
    Store& store = engine().store();
    if (require(RadioBackPlate, "MusicControlls: the music button's back plate") &&
        require(MusicTrack, "MusicControlls: the music track on its own object")) {
        // Only exactly 1 pauses the track; a missing key reads as 0 and so plays.
        if (store.getInt("Music") == 1) {
            MusicPlaying = false;
            RadioBackPlate->color = InactiveColor.toColor();
            MusicTrack->pause();
            engine().log("Start: Music Paused");
        } else {
            MusicPlaying = true;
            RadioBackPlate->color = ActiveColor.toColor();
            MusicTrack->play();
            engine().log("Start: Music Play");
        }
    }
    // Outside the block above, so the effects flag is read even where the music plate or track is
    // absent.
    EffectsColour = store.getInt("EffectsVol") != 1;
    if (EffectsBackPlate) EffectsBackPlate->color = (EffectsColour ? ActiveColor : InactiveColor).toColor();
}

void MusicControlls::ToggleMusic() {
    // Both are checked before anything changes, so a failed check leaves flag, track and stored
    // int as they were.
    if (!require(RadioBackPlate, "MusicControlls: the music button's back plate") ||
        !require(MusicTrack, "MusicControlls: the music track on its own object"))
        return;
    Store& store = engine().store();
    // The flag decides, not whether the track is sounding: a track that has run to its end still
    // counts as on, and the next press turns it off.
    if (MusicPlaying) {
        MusicPlaying = false;
        RadioBackPlate->color = InactiveColor.toColor();
        MusicTrack->pause();
        store.setInt("Music", 1);
        engine().log("Toggle: Music Paused");
    } else {
        MusicPlaying = true;
        RadioBackPlate->color = ActiveColor.toColor();
        MusicTrack->play();
        store.setInt("Music", 0);
        engine().log("Toggle: Music Play");
    }
}

void MusicControlls::ToggleColour() {
    if (!require(EffectsBackPlate, "MusicControlls: the effects button's back plate")) return;
    Store& store = engine().store();
    if (EffectsColour) {
        EffectsColour = false;
        EffectsBackPlate->color = InactiveColor.toColor();
        store.setInt("EffectsVol", 1);
    } else {
        store.setInt("EffectsVol", 0);
        EffectsColour = true;
        EffectsBackPlate->color = ActiveColor.toColor();
    }
}

// Asks the tracks themselves rather than MusicPlaying or the stored int; with no MusicControlls in
// the scene the answer is false.
bool MusicControlls::musicPlaying(const Engine& engine) {
    for (MusicControlls* controls : engine.findObjectsOfType<MusicControlls>())
        if (controls->MusicTrack && controls->MusicTrack->isPlaying()) return true;
    return false;
}
