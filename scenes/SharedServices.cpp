#include "scenes/SharedServices.h"

void buildSharedServices(Engine& engine) {
    buildExperienceService(engine);
    buildSoundManager(engine);
}
