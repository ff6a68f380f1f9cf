#include "scenes/SharedServices.h"

void buildExperienceService(Engine&) {}
