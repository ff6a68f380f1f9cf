#include "platform/LocalClock.h"

LocalClock::LocalClock(Engine&) {}
