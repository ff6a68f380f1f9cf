#pragma once

class AppServicesInit;
class Engine;
class LoadGameAsync;
struct GameConfig;
struct SharedServices;

/// What the launch scene's builder made. Valid while the scene is being built.
struct LaunchSceneLoader {
    LoadGameAsync* loader = nullptr;         // on "LoadGameAsync"
    AppServicesInit* appServices = nullptr;  // on "AppServicesInit"
};

/// The loader that brings in "Game_Scene" and the app-services dependency check.
LaunchSceneLoader buildLaunchSceneLoader(Engine& engine, const SharedServices& shared);

/// The first scene of the build list, "Launch": the experience service and the sound manager
/// (which load their stored state at its first frame), the "MainCNV" canvas, the app-services
/// check and the loader, which lets "Game_Scene" replace it a frame after its first.
void buildLaunchScene(Engine& engine, const GameConfig& config);
