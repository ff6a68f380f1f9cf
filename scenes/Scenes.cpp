/*
 * Applies the command line's settings to the engine's services, then registers a builder for each
 * scene.
 */
#include "scenes/Scenes.h"

#include "platform/AppServices.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/GameServices.h"
#include "scenes/GameScene.h"
#include "scenes/LaunchScene.h"
#include "scenes/OpenWorldScene.h"
#include "scenes/ShootingRangeScene.h"
#include "scenes/ShopScene.h"

void registerScenes(Engine& engine, const GameConfig& config) {
    if (config.signinOutcome) engine.gameServices().setSignInOutcome(*config.signinOutcome);
    if (config.platformName) engine.device().setPlatformName(*config.platformName);
    AppServices::CheckResult outcome;
    // The text is parsed only if set, and the status applied only if parsing succeeds, so unknown
    // text leaves the dependency status unchanged.
    if (config.appServicesOutcome && AppServices::parseCheckResult(*config.appServicesOutcome, outcome))
        engine.appServices().setDependencyStatus(outcome);
    // Each lambda keeps its own copy of `config`, so a scene can be built after the caller's
    // object is gone.
    engine.addScene("Launch", [config](Engine& e) { buildLaunchScene(e, config); });
    engine.addScene("Game_Scene", [config](Engine& e) { buildGameScene(e, config); });
    engine.addScene("OpenWorldTest", [config](Engine& e) { buildOpenWorldScene(e, config); });
    engine.addScene("Shop_Scene", [config](Engine& e) { buildShopScene(e, config); });
    engine.addScene("ShootingRange", [config](Engine& e) { buildShootingRangeScene(e, config); });
}
