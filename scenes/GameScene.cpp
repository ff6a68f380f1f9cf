#include "scenes/GameScene.h"

#include "highway/Test_HighScore.h"
#include "platform/Engine.h"
#include "scenes/GameSceneAbilities.h"
#include "scenes/GameSceneCarLook.h"
#include "scenes/GameSceneCoins.h"
#include "scenes/GameSceneLaneContent.h"
#include "scenes/GameSceneLevelPanel.h"
#include "scenes/GameSceneMissions.h"
#include "scenes/GameScenePickUps.h"
#include "scenes/GameSceneRoad.h"
#include "scenes/GameSceneRunEnd.h"
#include "scenes/GameSceneScores.h"
#include "scenes/Scenes.h"
#include "scenes/SharedServices.h"

void buildGameScene(Engine& engine, const GameConfig&) {
    buildSharedServices(engine);
    GameSceneRoad road = buildGameSceneRoad(engine);
    buildGameSceneLaneContent(engine, road);
    buildGameScenePickUps(engine);
    buildCoinUi(engine);
    buildSettingsControls(engine);
    buildRunCoins(engine);
    buildMissionsPanel(engine);
    buildCarLook(engine);
    LevelUIManager& levelPanel = buildLevelPanel(engine);
    buildScores(engine);
    // The scenery swap follows the run's distance score.
    if (Handle<Test_HighScore> score{road.car->getComponent<Test_HighScore>()}; score) {
        LaneContentSources sources;
        sources.scoreInt = [score] { return score ? score->scoreInt : 0; };
        wireLaneContentSources(engine, sources);
    }
    buildGameSceneAbilities(engine);
    // Last: the run end wires what the builders above made, and holds the car at the home screen.
    buildGameSceneRunEnd(engine, road, levelPanel);
}
