/*
 * Assembles the highway scene by running the builders in sequence and handing the results of
 * earlier ones to later ones. The road comes near the front because most of the later builders
 * take it or its canvas. The run end is the second hub: it takes the pick-ups, scores, abilities
 * and level panel, and then feeds the brakes, mode choice, pause, daily reward, dialogs and
 * settings.
 */
#include "scenes/GameScene.h"

#include "highway/Test_HighScore.h"
#include "platform/Engine.h"
#include "scenes/GameSceneAbilities.h"
#include "scenes/GameSceneBrakes.h"
#include "scenes/GameSceneCarLook.h"
#include "scenes/GameSceneCoins.h"
#include "scenes/GameSceneDailyReward.h"
#include "scenes/GameSceneDialogs.h"
#include "scenes/GameSceneLaneContent.h"
#include "scenes/GameSceneLevelPanel.h"
#include "scenes/GameSceneMissions.h"
#include "scenes/GameSceneModeChoice.h"
#include "scenes/GameScenePause.h"
#include "scenes/GameScenePickUps.h"
#include "scenes/GameSceneRoad.h"
#include "scenes/GameSceneRunEnd.h"
#include "scenes/GameSceneScores.h"
#include "scenes/GameSceneSettings.h"
#include "scenes/LoadingCover.h"
#include "scenes/Scenes.h"
#include "scenes/SharedServices.h"

void buildGameScene(Engine& engine, const GameConfig&) {
    SharedServices shared = buildSharedServices(engine);
    GameSceneRoad road = buildGameSceneRoad(engine);
    GameSceneLaneContent lanes = buildGameSceneLaneContent(engine, road);
    GameScenePickUps pickUps = buildGameScenePickUps(engine, road, lanes);
    GameSceneCoinUi coinUi = buildCoinUi(engine, road);
    buildSettingsControls(engine, road);
    CurrencySystem* coins = buildRunCoins(engine, road, coinUi);
    buildMissionsPanel(engine, shared);
    buildCarLook(engine, road);
    LevelUIManager& levelPanel = buildLevelPanel(engine, shared);
    GameSceneScores scores = buildScores(engine, road, shared);
    // Needs the lanes for the obstructions it puts on a layer, and the pick-ups for the callbacks
    // it installs.
    GameSceneAbilities abilities = buildGameSceneAbilities(engine, road, lanes, pickUps);
    GameSceneRunEnd runEnd = buildGameSceneRunEnd(engine, road, pickUps, scores, abilities, levelPanel);
    // The brake layout preview is created under the run end's settings panel, so that panel has to
    // exist by now.
    buildGameSceneBrakes(engine, road, runEnd);
    // On the run end's home screen and controls; the cover, then the dialogs and the language
    // panel last, over everything else.
    GameSceneModeChoice modeChoice = buildGameSceneModeChoice(engine, runEnd);
    buildGameScenePause(engine, road, runEnd);
    buildGameSceneDailyReward(engine, road, pickUps, coins, runEnd);
    // Nothing later takes a result from this call, so the compiler would accept a move that breaks
    // the stacking order.
    buildLoadingCover(engine, road.canvas);
    GameSceneDialogs dialogs = buildGameSceneDialogs(engine, road, pickUps, runEnd, modeChoice);
    buildGameSceneSettings(engine, road, runEnd, dialogs);
}
