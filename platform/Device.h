#pragma once
#include "platform/Engine.h"

/// Engine service (being built).
class Device : public EngineSystem {
public:
    explicit Device(Engine& engine);
};
