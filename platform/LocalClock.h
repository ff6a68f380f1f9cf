#pragma once
#include "platform/Engine.h"

/// Engine service (being built).
class LocalClock : public EngineSystem {
public:
    explicit LocalClock(Engine& engine);
};
