#pragma once
#include "platform/Engine.h"

/// Engine service (being built).
class GameServices : public EngineSystem {
public:
    explicit GameServices(Engine& engine);
};
