#pragma once
#include "platform/Engine.h"

/// Engine service (being built).
class Physics : public EngineSystem {
public:
    explicit Physics(Engine& engine);
};
