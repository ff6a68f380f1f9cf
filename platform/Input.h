#pragma once
#include "platform/Engine.h"

/// Engine service (being built).
class Input : public EngineSystem {
public:
    explicit Input(Engine& engine);
};
