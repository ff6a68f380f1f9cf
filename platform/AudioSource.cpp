/*
 * Models playback as bookkeeping: a position for the main clip and a countdown for each one-shot,
 * both moved by advance(). Starting a sound goes through canPlay() and ends in a record. One
 * paused flag covers the main clip and the one-shots, so either holding or releasing it affects
 * them together.
 */
#include "platform/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/Math.h"

AudioSource::AudioSource(std::string clip, float volume, bool loop) : clip_(std::move(clip)), loop_(loop) {
    setVolume(volume);
}

void AudioSource::setVolume(float volume) { volume_ = std::isnan(volume) ? 0 : mathf::clamp01(volume); }

void AudioSource::onCreate() { engine().audio().addSource(*this); }

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

void AudioSource::onDisable() { stop(); }

bool AudioSource::canPlay(std::string_view clip, const char* what) {
    if (!isActiveAndEnabled()) {
        engine().log(name() + ": can't " + what + " on a disabled audio source");
        return false;
    }
    if (clip.empty()) {
        engine().log(name() + ": no clip to " + what);
        return false;
    }
    return true;
}

void AudioSource::writeRecord(std::string_view clip, float volume) {
    engine().record("sound", {name(), std::string(clip), formatFloat(volume), mute_ ? "muted" : "unmuted"});
}

void AudioSource::play() {
    if (!canPlay(clip_, "play")) return;
    // Resuming needs the same clip name: if setClip() changed it during the pause, the new clip
    // starts from 0. Clearing the flag also releases any held one-shots.
    if (paused_ && mainActive_ && mainClip_ == clip_) {
        paused_ = false;
    } else {
        paused_ = false;
        mainActive_ = true;
        mainClip_ = clip_;
        position_ = 0;
    }
    writeRecord(mainClip_, volume_);
}

void AudioSource::playOneShot(std::string_view clip, float volumeScale) {
    if (!canPlay(clip, "play a one-shot")) return;
    // Only the lower side is limited, so a scale above 1 can lift the recorded volume above 1.
    float scale = std::isnan(volumeScale) || volumeScale < 0 ? 0 : volumeScale;
    // The length is read once here; a later setClipLength() doesn't alter a one-shot already
    // running.
    oneShots_.push_back(engine().audio().clipLength(clip));
    writeRecord(clip, volume_ * scale);
}

void AudioSource::stop() {
    mainActive_ = false;
    mainClip_.clear();
    paused_ = false;
    position_ = 0;
    oneShots_.clear();
}

void AudioSource::pause() {
    if (mainActive_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    // One-shots that go on alone write no record.
    if (mainActive_) writeRecord(mainClip_, volume_);
}

bool AudioSource::isPlaying() const { return !paused_ && (mainActive_ || !oneShots_.empty()); }

void AudioSource::setTime(double seconds) {
    if (!mainActive_) return;
    double length = engine().audio().clipLength(mainClip_);
    position_ = std::isnan(seconds) ? 0 : std::clamp(seconds, 0.0, length);
}

void AudioSource::advance(double seconds) {
    if (paused_ || seconds <= 0) return;
    if (mainActive_) {
        double length = engine().audio().clipLength(mainClip_);
        position_ += seconds;
        // A clip of 1 s at 0.95 advanced by 0.1 reaches 1.05: looping continues at 0.05, otherwise
        // the clip ends.
        if (position_ >= length - 1e-6) {  // as timed calls, within a microsecond
            if (loop_) {
                position_ = std::fmod(position_, length);
                // A position just short of the end passes the tolerance above but is unchanged by
                // fmod; without this reset it would count as ending again on the next advance.
                if (position_ > length - 1e-6) position_ = 0;
            } else {
                mainActive_ = false;
                mainClip_.clear();
                position_ = 0;
            }
        }
    }
    for (double& left : oneShots_) left -= seconds;
    std::erase_if(oneShots_, [](double left) { return left <= 1e-6; });
}
