#pragma once
#include <string>

class Engine;

/// What the command line settles for the game's outside services; registerScenes applies it to
/// the engine's services, once for the whole session.
struct GameConfig {
    /// Outcome of the game-services sign-in: "ok" or a status name (GameServices::parseSignInStatus;
    /// the command line checks it first, and text that is no status leaves the outcome as it is).
    std::string signinOutcome = "ok";
    /// The device platform name.
    std::string platformName = "Android";
};

/// Applies `config` to the engine's game services and device, and fills the engine's build list:
/// "Launch" (index 0), "Game_Scene", "OpenWorldTest", "Shop_Scene", "ShootingRange".
void registerScenes(Engine& engine, const GameConfig& config);
