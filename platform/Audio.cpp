/*
 * Keeps clip lengths and the master volume, and once a frame passes the unscaled time elapsed to
 * the registered sources, which look their lengths up here.
 */
#include "platform/Audio.h"

#include <cmath>

#include "platform/AudioSource.h"
#include "platform/Math.h"

Audio::Audio(Engine& engine) : engine_(engine) {}

void Audio::setMasterVolume(float volume) { masterVolume_ = std::isnan(volume) ? 0 : mathf::clamp01(volume); }

void Audio::setClipLength(std::string_view clip, double seconds) {
    // Written as a negated comparison so that NaN is refused too; infinity needs the second test.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        engine_.record("error",
                       {"audio: clip " + std::string(clip) + " needs a length above 0 seconds (got " +
                        std::to_string(seconds) + "); it keeps " + std::to_string(clipLength(clip))});
        return;
    }
    clipLengths_.insert_or_assign(std::string(clip), seconds);
}

double Audio::clipLength(std::string_view clip) const {
    auto it = clipLengths_.find(clip);
    return it == clipLengths_.end() ? defaultClipSeconds : it->second;
}

void Audio::addSource(AudioSource& source) { sources_.emplace_back(source); }

void Audio::beginFrame(Engine& engine) {
    double now = engine.time().unscaledTime;
    double dt = now - lastUnscaledTime_;
    lastUnscaledTime_ = now;
    // Destroyed sources are dropped first, since the loop below dereferences every handle without
    // checking it.
    std::erase_if(sources_, [](const Handle<AudioSource>& h) { return !h; });
    for (auto& h : sources_) h->advance(dt);
}
