#pragma once

class Engine;
class Object;
class PauseSystem;
struct GameSceneRoad;
struct GameSceneRunEnd;

/// What the pause builder made. Valid while the scene is being built.
struct GameScenePause {
    PauseSystem* pause = nullptr;  // on "PauseSystem"
    Object* menu = nullptr;        // "PauseMenu"
};

/// The highway's pause: PauseSystem on its own object "PauseSystem" (frame-rate target 30 at the
/// first frame; the back key quits on Android), the pause menu "PauseMenu" under the road's
/// "Canvas", hidden; the run end's pause control "TogglePause" becomes the button that toggles it.
GameScenePause buildGameScenePause(Engine& engine, const GameSceneRoad& road, const GameSceneRunEnd& runEnd);
