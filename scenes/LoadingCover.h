#pragma once

class Engine;
class LoadingScreen;
class Object;

/// What the cover's builder made. Valid while the scene is being built.
struct LoadingCover {
    LoadingScreen* cover = nullptr;  // on "LoadingScreen"
};

/// The black cover "LoadingScreen" over the scene's first 2 seconds of game time, a full-screen
/// image under `canvas`. Interface made after it is drawn over it: a play scene builds it after
/// its own interface and before its dialogs and the language panel.
LoadingCover buildLoadingCover(Engine& engine, Object* canvas);
