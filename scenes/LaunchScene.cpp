#include "scenes/LaunchScene.h"

#include "platform/Engine.h"
#include "scenes/Scenes.h"
#include "scenes/SharedServices.h"

void buildLaunchScene(Engine& engine, const GameConfig&) {
    buildSharedServices(engine);
    engine.createObject("Launcher");
}
