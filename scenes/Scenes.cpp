#include "scenes/Scenes.h"

#include "platform/Engine.h"
#include "scenes/LaunchScene.h"

void registerScenes(Engine& engine, const GameConfig& config) {
    engine.addScene("Launch", [config](Engine& e) { buildLaunchScene(e, config); });
    // Scenes whose content is not built yet: loading them is an error record.
    for (const char* name : {"Game_Scene", "OpenWorldTest", "Shop_Scene", "ShootingRange"})
        engine.addScene(name, nullptr);
}
