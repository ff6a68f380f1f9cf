#pragma once
#include "platform/Engine.h"

/// Engine service (being built).
class RenderState : public EngineSystem {
public:
    explicit RenderState(Engine& engine);
};
