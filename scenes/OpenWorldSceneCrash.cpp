/*
 * Sets up what can end or mark a drive: crash detection on the car, the game-over controller with
 * its hidden screens, and the cone, barrier and ditch along the avenue. The controller is given
 * the objects it has to show or hide, and its restart button calls back into it. The car and the
 * level panel must already exist, and the economy must have been built for the barrier to be
 * placed against its end wall.
 */
#include "scenes/OpenWorldSceneCrash.h"

#include "openworld/OpenWorldCrashDetection.h"
#include "openworld/OpenWorldGameOver.h"
#include "platform/AudioSource.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Renderer.h"
#include "progression/LevelUIManager.h"
#include "scenes/GameSceneUi.h"
#include "scenes/OpenWorldSceneAvenue.h"
#include "scenes/OpenWorldSceneCar.h"
#include "scenes/OpenWorldSceneEconomy.h"
#include "scenes/OpenWorldSceneEffects.h"
#include "scenes/SharedServices.h"
#include "shell/cleanUpglitches.h"

OpenWorldSceneCrash buildOpenWorldSceneCrash(Engine& engine, const SharedServices& shared,
                                             const OpenWorldSceneCar& car,
                                             const OpenWorldSceneEconomy& economy,
                                             LevelUIManager& levelPanel) {
    using C = OpenWorldSceneCrash;
    OpenWorldSceneCrash out;
    engine.building([&] {
        out.detection = &car.car->addComponent<OpenWorldCrashDetection>();
        out.detection->_LevelUIManager = &levelPanel;
        // The car's sound object, hidden at the game over. Its engine loop does not start by
        // itself: the effects mute of the settings reaches only the sound manager's source.
        Object& carAudio = engine.createObject("CarAudio", car.car);
        // A child of the car, so the sound source moves with it.
        carAudio.addComponent<AudioSource>("CarEngine", 0.5f, true);

        Object& controller = engine.createObject("OpenWorldGameOver");
        auto& gameOver = controller.addComponent<OpenWorldGameOver>();
        out.gameOver = &gameOver;
        gameOver.CarAudio = &carAudio;
        Object& grey = gameSceneUi::panel(engine, "GreyscaleEffect", shared.mainCanvas, false);
        // Relies on the panel helper having added an Image. The alpha of 0.6 keeps the scene
        // visible through the grey.
        grey.getComponent<Image>()->color = Color{0.5f, 0.5f, 0.5f, 0.6f};
        gameOver.GreyscaleEffect = &grey;
        Object& panel = gameSceneUi::panel(engine, "GameOverUI", shared.mainCanvas, false);
        gameSceneUi::label(engine, "GameOverText", &panel, {0, 120}).text = "GAME OVER";
        // The last argument is the method called on the controller, the one before it the target;
        // the first name is merely the button object's.
        gameSceneUi::button(engine, "RestartScene", &panel, {0, -120}, gameOver, "RestartScene");
        gameOver.GameOverUI = &panel;
        out.gameOverUi = &panel;

        Object& cone = engine.createObject("Cone_1");
        cone.setTag("XPcollider");
        // Half the box's height of 0.8, so the cone stands on the ground.
        cone.transform().setPosition({0, 0.4f, C::coneZ});
        cone.addComponent<Renderer>().mesh = "Cone";
        cone.addComponent<BoxCollider>(Vec3{0.6f, 0.8f, 0.6f}).isTrigger = true;
        out.cone = &cone;

        // Without the end wall there is no z to align to: the barrier is left out and out.barrier
        // stays null, while the rest is still built.
        if (require(engine, economy.wallEnd, "buildOpenWorldSceneCrash: the end wall")) {
            const float halfRoad = OpenWorldSceneAvenue::roadWidth / 2;
            Object& barrier = engine.createObject("Barrier_End");
            barrier.setTag("Obstruction");
            // With a half road of 6 the barrier is centred on x = 3 and covers 0 to 6. It shares
            // the wall's z of 390 and its depth of 1, so both faces stand at 389.5; changing one
            // depth alone would make the car meet them at different moments.
            barrier.transform().setPosition({halfRoad / 2, 0.5f, economy.wallEnd->transform().position().z});
            barrier.addComponent<Renderer>().mesh = "Barrier";
            barrier.addComponent<BoxCollider>(Vec3{halfRoad, 1, 1});
            out.barrier = &barrier;
        }

        // Sunk into the ground with its top 0.1 above it: the car's body runs into its edge.
        Object& ditch = engine.createObject("KillDitch");
        // The box is 2 high, so its top is at -0.9 + 1 = 0.1. Its near side at x = 7 is 1 unit
        // outside the road, so a car that keeps to the road misses it.
        ditch.transform().setPosition({C::ditchX, -0.9f, C::ditchZ});
        ditch.addComponent<Renderer>().mesh = "Ditch";
        ditch.addComponent<BoxCollider>(Vec3{12, 2, 60});
        out.killDitch = &ditch.addComponent<cleanUpglitches>();
        out.killDitch->Explosion = openWorldBurst("Explosion");
    });
    return out;
}
