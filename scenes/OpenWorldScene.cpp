/*
 * Assembles the open-world scene by calling its builders in order of dependency. Each result is
 * passed by hand to the builders that need it: the car to the controls, crash and menu, the level
 * panel to the economy and crash, and the economy and crash to the dialogs.
 */
#include "scenes/OpenWorldScene.h"

#include "scenes/GameSceneLevelPanel.h"
#include "scenes/LoadingCover.h"
#include "scenes/OpenWorldSceneAmbient.h"
#include "scenes/OpenWorldSceneAvenue.h"
#include "scenes/OpenWorldSceneCar.h"
#include "scenes/OpenWorldSceneControls.h"
#include "scenes/OpenWorldSceneCrash.h"
#include "scenes/OpenWorldSceneDialogs.h"
#include "scenes/OpenWorldSceneEconomy.h"
#include "scenes/OpenWorldSceneMenu.h"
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
    OpenWorldSceneEconomy economy = buildOpenWorldSceneEconomy(engine, shared, levelPanel);
    OpenWorldSceneCrash crash = buildOpenWorldSceneCrash(engine, shared, car, economy, levelPanel);
    // The position matters for drawing: the dialogs and the menu are built after the cover, so
    // their interface on the same canvas appears above it.
    buildLoadingCover(engine, shared.mainCanvas);
    buildOpenWorldSceneDialogs(engine, shared, economy, crash);
    buildOpenWorldSceneMenu(engine, shared, car);
    buildOpenWorldSceneAmbient(engine);
}
