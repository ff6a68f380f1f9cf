#include "scenes/OpenWorldScene.h"

#include "scenes/GameSceneLevelPanel.h"
#include "scenes/OpenWorldSceneAvenue.h"
#include "scenes/OpenWorldSceneCar.h"
#include "scenes/OpenWorldSceneControls.h"
#include "scenes/OpenWorldSceneEconomy.h"
#include "scenes/OpenWorldSceneRangeEntry.h"
#include "scenes/Scenes.h"
#include "scenes/SharedServices.h"

void buildOpenWorldScene(Engine& engine, const GameConfig&) {
    SharedServices shared = buildSharedServices(engine);
    OpenWorldSceneAvenue avenue = buildOpenWorldSceneAvenue(engine);
    OpenWorldSceneCar car = buildOpenWorldSceneCar(engine);
    buildOpenWorldSceneControls(engine, shared, car);
    buildOpenWorldSceneRangeEntry(engine, avenue);
    LevelUIManager& levelPanel = buildLevelPanel(engine, shared);
    buildOpenWorldSceneEconomy(engine, shared, levelPanel);
}
