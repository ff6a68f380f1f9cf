/*
 * Leaves the current scene for build index 0 with time at normal speed.
 */
#include "shell/ReloadScene.h"

#include "platform/Engine.h"

ReloadScene::ReloadScene() {
    operation("ButtonReloadScene", [this] { ButtonReloadScene(); });
}

void ReloadScene::ButtonReloadScene() {
    engine().setTimeScale(1);
    engine().loadScene(0);
}
