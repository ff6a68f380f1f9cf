#pragma once
#include <optional>
#include <string>

class Engine;

/// What the command line settles for the game's outside services; registerScenes applies what
/// is set to the engine's services, once for the whole session. Left unset, a service keeps what
/// it has (its default: sign-in succeeds, platform "Android"; or what a test set).
struct GameConfig {
    /// Outcome of the game-services sign-in: "ok" or a status name (GameServices::parseSignInStatus;
    /// the command line checks it first; text that is no status leaves the outcome as it is).
    std::optional<std::string> signinOutcome;
    /// The device platform name.
    std::optional<std::string> platformName;
    /// Outcome of the app-services dependency check: "ok", a status name or "none"
    /// (AppServices::parseCheckResult; the command line checks it first).
    std::optional<std::string> appServicesOutcome;
};

/// Applies `config` to the engine's game services, app services and device, and fills the engine's build
/// list: "Launch" (index 0), "Game_Scene", "OpenWorldTest", "Shop_Scene", "ShootingRange".
void registerScenes(Engine& engine, const GameConfig& config);
