#pragma once

class Engine;
struct GameConfig;

/// Builds "ShootingRange", the 30-second tank game: the shared services first, then the
/// interface with its manager, the tank, and the targets with the kill volumes that end every
/// shell that misses (each in its own ShootingRangeScene<Subsystem>.cpp), wired here.
void buildShootingRangeScene(Engine& engine, const GameConfig& config);
