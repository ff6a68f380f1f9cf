#include "scenes/Scenes.h"

#include "platform/Engine.h"
#include "scenes/GameScene.h"
#include "scenes/LaunchScene.h"
#include "scenes/OpenWorldScene.h"

void registerScenes(Engine& engine, const GameConfig& config) {
    engine.addScene("Launch", [config](Engine& e) { buildLaunchScene(e, config); });
    engine.addScene("Game_Scene", [config](Engine& e) { buildGameScene(e, config); });
    engine.addScene("OpenWorldTest", [config](Engine& e) { buildOpenWorldScene(e, config); });
    // Scenes whose content is not built yet: loading them is an error record.
    for (const char* name : {"Shop_Scene", "ShootingRange"}) engine.addScene(name, nullptr);
}
