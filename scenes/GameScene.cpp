#include "scenes/GameScene.h"

#include "scenes/GameSceneAbilities.h"
#include "scenes/GameSceneCarLook.h"
#include "scenes/GameSceneCoins.h"
#include "scenes/GameSceneLaneContent.h"
#include "scenes/GameSceneLevelPanel.h"
#include "scenes/GameSceneMissions.h"
#include "scenes/GameScenePickUps.h"
#include "scenes/GameSceneRoad.h"
#include "scenes/GameSceneScores.h"
#include "scenes/Scenes.h"
#include "scenes/SharedServices.h"

void buildGameScene(Engine& engine, const GameConfig&) {
    buildSharedServices(engine);
    // Until the run end is in the scene, nothing stops the car: it drives from the first frame.
    GameSceneRoad road = buildGameSceneRoad(engine);
    buildGameSceneLaneContent(engine, road);
    buildGameScenePickUps(engine);
    buildCoinUi(engine);
    buildSettingsControls(engine);
    buildRunCoins(engine);
    buildMissionsPanel(engine);
    buildCarLook(engine);
    buildLevelPanel(engine);
    buildScores(engine);
    buildGameSceneAbilities(engine);
}
