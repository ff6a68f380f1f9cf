#pragma once

class Engine;
struct GameConfig;

/// Builds "Game_Scene", the endless highway: the shared services first, then one builder per
/// subsystem (each in its own GameScene<Subsystem>.cpp). Each builder returns a struct of what it
/// made and takes the structs it wires to, so the order of the calls is checked by the compiler.
void buildGameScene(Engine& engine, const GameConfig& config);
