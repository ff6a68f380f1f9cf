#pragma once

class Engine;
struct GameConfig;

/// Builds "Game_Scene", the endless highway: the shared services first, then one builder per
/// subsystem (each in its own GameScene<Subsystem>.cpp), wired to each other here.
void buildGameScene(Engine& engine, const GameConfig& config);
