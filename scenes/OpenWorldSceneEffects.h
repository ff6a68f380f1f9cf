#pragma once
#include "platform/Engine.h"

/// A one-pass effect template for the open world's bursts ("FlyEffect", "FruitVFX",
/// "Explosion"): it plays when it appears and its copy removes itself `lifetimeSeconds` of game
/// time later, so copies don't pile up over a long drive.
NamedTemplate openWorldBurst(const char* name, double lifetimeSeconds = 3);
