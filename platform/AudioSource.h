#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

/// A source of sound on an object: one main clip (music, a looping engine hum) played with
/// play/pause/stop, plus any number of overlapping one-shot clips. Every sound that starts or
/// resumes writes a `sound` record: the object's name, the clip, the played volume (the
/// source's volume times the one-shot scale; the master volume is not in it) and "muted" or
/// "unmuted". A muted source plays on silently and still writes its records.
/// Sources advance with unscaled time (see Audio): a time scale of 0 does not stop them.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::string clip, float volume = 1, bool loop = false);

    /// The main clip, by name. A change takes effect at the next play().
    const std::string& clip() const { return clip_; }
    void setClip(std::string clip) { clip_ = std::move(clip); }
    /// Volume in [0, 1]; values outside are clamped. Applies to what plays from now on.
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool mute() const { return mute_; }
    void setMute(bool mute) { mute_ = mute; }
    /// Whether the main clip starts again from 0 when it reaches its end.
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    /// Plays the main clip whenever the source becomes enabled and active (scene data).
    bool playOnEnable = false;

    /// Plays the main clip: resumes it where it was when the source is paused, otherwise starts
    /// it from 0 (also when it is already playing). A record either way. On a hidden object or
    /// disabled source, or without a clip, nothing plays and a log line says why.
    void play();
    /// Plays `clip` once at volume() × `volumeScale` (a negative scale counts as 0), alongside
    /// whatever the source is playing. Same conditions as play().
    void playOneShot(std::string_view clip, float volumeScale = 1);
    /// Stops the main clip (back to 0) and every one-shot.
    void stop();
    /// Holds the main clip at its position, and the one-shots with it; nothing when nothing plays.
    void pause();
    /// Lets a paused source go on (a record when its main clip resumes); nothing otherwise.
    void unPause();

    /// True while the main clip or a one-shot is sounding (paused counts as not playing).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    /// The clip that play() started and that is playing or paused; empty when stopped.
    const std::string& playingClip() const { return mainClip_; }
    /// Position of the main clip in seconds (0 when stopped).
    double time() const { return position_; }
    /// Moves the main clip to a position, clamped to [0, its length]; nothing when stopped.
    void setTime(double seconds);
    /// One-shots still sounding.
    int oneShotsPlaying() const { return int(oneShots_.size()); }

    /// Audio only: advances the source by `seconds` of unscaled time.
    void advance(double seconds);

protected:
    void onCreate() override;   // joins the audio service
    void onEnable() override;   // playOnEnable
    void onDisable() override;  // hiding the object stops the sound

private:
    bool canPlay(std::string_view clip, const char* what);
    void writeRecord(std::string_view clip, float volume);

    std::string clip_;
    std::string mainClip_;  // the clip that play() started
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    bool mainActive_ = false;  // the main clip is playing or paused
    bool paused_ = false;
    double position_ = 0;
    std::vector<double> oneShots_;  // seconds left of each one-shot
};
