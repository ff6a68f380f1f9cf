/*
 * Sets the locales, builds the experience service and then the sound manager, and gathers their
 * pointers for the scene's other builders.
 */
#include "scenes/SharedServices.h"

#include "platform/Localization.h"
#include "scenes/SceneLocales.h"

SharedServices buildSharedServices(Engine& engine) {
    SharedServices out;
    engine.localization().setLocales(sceneLocaleList());
    ExperienceService experience = buildExperienceService(engine);
    out.experience = experience.service;
    out.mainCanvas = experience.mainCanvas;
    out.sound = &buildSoundManager(engine);
    return out;
}
