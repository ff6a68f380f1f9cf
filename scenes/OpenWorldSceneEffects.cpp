/*
 * Makes a named template whose builder gives each copy a 1.5-second one-shot particle effect and
 * schedules that copy's removal.
 */
#include "scenes/OpenWorldSceneEffects.h"

#include <string>

#include "platform/ParticleEffect.h"

NamedTemplate openWorldBurst(const char* name, double lifetimeSeconds) {
    // The lifetime is captured by value because the builder can run after this call has returned.
    return {name, [lifetimeSeconds](Object& root) {
                auto& burst = root.addComponent<ParticleEffect>();
                burst.looping = false;
                burst.duration = 1.5;
                burst.playOnEnable = true;
                root.engine().destroy(root, lifetimeSeconds);
            }};
}
