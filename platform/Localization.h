#pragma once
#include "platform/Engine.h"

/// Engine service (being built).
class Localization : public EngineSystem {
public:
    explicit Localization(Engine& engine);
};
