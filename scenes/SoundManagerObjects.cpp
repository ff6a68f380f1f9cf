#include "scenes/SharedServices.h"

void buildSoundManager(Engine&) {}
