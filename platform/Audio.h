#pragma once
#include "platform/Engine.h"

/// Engine service (being built).
class Audio : public EngineSystem {
public:
    explicit Audio(Engine& engine);
};
