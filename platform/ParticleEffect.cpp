#include "platform/ParticleEffect.h"

#include "platform/Engine.h"

void ParticleEffect::play() {
    if (isPlaying() || !isActiveAndEnabled()) return;
    playing_ = true;
    startedAt_ = engine().time().time;
    ++playCount_;
}

void ParticleEffect::stop() { playing_ = false; }

bool ParticleEffect::isPlaying() const {
    if (!playing_) return false;
    // Worked out when asked, so the answer does not depend on where in the frame it is read.
    return looping || engine().time().time < startedAt_ + duration - 1e-6;
}

void ParticleEffect::onEnable() {
    if (playOnEnable) play();
}

void ParticleEffect::onDisable() { stop(); }
