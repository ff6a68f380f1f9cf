#pragma once

class Engine;
struct GameConfig;

/// The first scene of the build list.
void buildLaunchScene(Engine& engine, const GameConfig& config);
