#include "scenes/Scenes.h"

#include "platform/Engine.h"
#include "scenes/GameScene.h"
#include "scenes/LaunchScene.h"

void registerScenes(Engine& engine, const GameConfig& config) {
    engine.addScene("Launch", [config](Engine& e) { buildLaunchScene(e, config); });
    engine.addScene("Game_Scene", [config](Engine& e) { buildGameScene(e, config); });
    // Scenes whose content is not built yet: loading them is an error record.
    for (const char* name : {"OpenWorldTest", "Shop_Scene", "ShootingRange"}) engine.addScene(name, nullptr);
}
