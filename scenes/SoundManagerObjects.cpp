#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "scenes/SharedServices.h"
#include "shell/SoundManager.h"

SoundManager& buildSoundManager(Engine& engine) {
    SoundManager* out = nullptr;
    // In a scene after the first this is a copy that removes itself; the live manager, and any
    // sound it has started, goes on.
    engine.building([&] {
        Object& holder = engine.createObject("SoundManager");
        auto& effects = holder.addComponent<AudioSource>();
        out = &holder.addComponent<SoundManager>();
        out->_effectsSource = &effects;
    });
    return *out;
}
