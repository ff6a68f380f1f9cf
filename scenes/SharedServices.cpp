#include "scenes/SharedServices.h"

SharedServices buildSharedServices(Engine& engine) {
    SharedServices out;
    ExperienceService experience = buildExperienceService(engine);
    out.experience = experience.service;
    out.mainCanvas = experience.mainCanvas;
    out.sound = &buildSoundManager(engine);
    return out;
}
