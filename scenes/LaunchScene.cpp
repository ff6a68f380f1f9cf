/*
 * Builds the launch scene: the shared services first, then the app-services check and the game
 * loader, each on an object of its own.
 */
#include "scenes/LaunchScene.h"

#include "platform/Engine.h"
#include "scenes/Scenes.h"
#include "scenes/SharedServices.h"
#include "shell/AppServicesInit.h"
#include "shell/LoadGameAsync.h"

// The shared services are not read here; the parameter makes a caller build them before the
// loader.
LaunchSceneLoader buildLaunchSceneLoader(Engine& engine, const SharedServices&) {
    LaunchSceneLoader out;
    engine.building([&] {
        out.appServices = &engine.createObject("AppServicesInit").addComponent<AppServicesInit>();
        out.loader = &engine.createObject("LoadGameAsync").addComponent<LoadGameAsync>();
    });
    return out;
}

void buildLaunchScene(Engine& engine, const GameConfig&) {
    SharedServices shared = buildSharedServices(engine);
    buildLaunchSceneLoader(engine, shared);
}
