/*
 * Runs the shooting range's builders in dependency order. The shared services supply the canvas,
 * the interface builder passes it on in `ui`, and the tank's controls and the loading cover take
 * it from there.
 */
#include "scenes/ShootingRangeScene.h"

#include "platform/Engine.h"
#include "scenes/LoadingCover.h"
#include "scenes/Scenes.h"
#include "scenes/SharedServices.h"
#include "scenes/ShootingRangeSceneInterface.h"
#include "scenes/ShootingRangeSceneTank.h"
#include "scenes/ShootingRangeSceneTargets.h"
#include "shell/CloneCount.h"

void buildShootingRangeScene(Engine& engine, const GameConfig&) {
    const SharedServices services = buildSharedServices(engine);
    const ShootingRangeSceneInterface ui = buildShootingRangeSceneInterface(engine, services);
    buildShootingRangeSceneTank(engine, ui);
    buildShootingRangeSceneTargets(engine);
    buildLoadingCover(engine, ui.canvas);
    // `state` shows how many shells and explosions are alive.
    engine.building([&] {
        // These strings must match the template names given to the tank's shells and to the
        // explosions of the targets and kill volumes.
        engine.createObject("CloneCount").addComponent<CloneCount>().templates = {"Shell", "Explosion"};
    });
}
