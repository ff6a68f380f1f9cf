#pragma once
#include "platform/Component.h"

/// A particle effect on an object. Nothing is drawn; what can be read is whether it plays and
/// how often it was started. It runs on scaled time: a non-looping effect stops by itself after
/// `duration` seconds of game time, and stands still at time scale 0.
class ParticleEffect : public Component {
public:
    /// Seconds of scaled time one pass of the effect lasts (scene data).
    double duration = 5;
    /// A looping effect plays until stopped (scene data).
    bool looping = true;
    /// Plays whenever the effect becomes enabled and active (scene data).
    bool playOnEnable = false;

    /// Starts the effect from its beginning; an effect that is playing already goes on
    /// unchanged. Nothing plays on a hidden object or a disabled effect.
    void play();
    /// Stops emitting; particles already out fade as usual, and isPlaying() is false at once.
    void stop();
    /// True from play() until stop(), or until `duration` has passed for a non-looping effect.
    bool isPlaying() const;
    /// How many times play() started the effect.
    int playCount() const { return playCount_; }

protected:
    void onEnable() override;   // playOnEnable
    void onDisable() override;  // hiding the object stops the effect

private:
    bool playing_ = false;
    double startedAt_ = 0;  // scaled engine time
    int playCount_ = 0;
};
