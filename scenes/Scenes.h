#pragma once
#include <string>

class Engine;

/// What the command line settles for the game's outside services.
struct GameConfig {
    /// Outcome of the game-services sign-in: "ok" or the status name of a failure.
    std::string signinOutcome = "ok";
    /// The device platform name.
    std::string platformName = "Android";
};

/// Fills the engine's build list: "Launch" (index 0), "Game_Scene", "OpenWorldTest",
/// "Shop_Scene", "ShootingRange".
void registerScenes(Engine& engine, const GameConfig& config);
