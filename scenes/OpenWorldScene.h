#pragma once

class Engine;
struct GameConfig;

/// Builds "OpenWorldTest", the open world as a test avenue: the shared services first, then the
/// avenue with the garage, the player's car, the driving controls, the level panel, the
/// taxi work with its coins and lights, the crash and game over, the first-time dialogs, the menu
/// and cameras, and the ambient life (each in its own OpenWorldScene<Subsystem>.cpp), wired to
/// each other here.
void buildOpenWorldScene(Engine& engine, const GameConfig& config);
