#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "scenes/SharedServices.h"
#include "shell/SoundManager.h"

void buildSoundManager(Engine& engine) {
    // In a scene after the first this is a copy that removes itself; the live manager, and any
    // sound it has started, goes on.
    engine.building([&] {
        Object& holder = engine.createObject("SoundManager");
        auto& effects = holder.addComponent<AudioSource>();
        holder.addComponent<SoundManager>()._effectsSource = &effects;
    });
}
