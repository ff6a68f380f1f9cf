#include "platform/GameServices.h"

GameServices::GameServices(Engine&) {}
