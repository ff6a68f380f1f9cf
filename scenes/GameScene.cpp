#include "scenes/GameScene.h"

#include "scenes/GameSceneCoins.h"
#include "scenes/GameSceneMissions.h"
#include "scenes/GameSceneRoad.h"
#include "scenes/Scenes.h"
#include "scenes/SharedServices.h"

void buildGameScene(Engine& engine, const GameConfig&) {
    buildSharedServices(engine);
    // Until the run end is in the scene, nothing stops the car: it drives from the first frame.
    buildGameSceneRoad(engine);
    buildCoinUi(engine);
    buildSettingsControls(engine);
    buildRunCoins(engine);
    buildMissionsPanel(engine);
}
