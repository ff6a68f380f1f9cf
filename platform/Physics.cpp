#include "platform/Physics.h"

Physics::Physics(Engine&) {}
