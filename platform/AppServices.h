#pragma once
#include "platform/Engine.h"

/// Engine service (being built).
class AppServices : public EngineSystem {
public:
    explicit AppServices(Engine& engine);
};
