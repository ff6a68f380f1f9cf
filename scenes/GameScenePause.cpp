/*
 * Creates the pause component and its hidden menu, then turns the run end's existing pause control
 * into a button that calls TogglePause. The road's canvas and the run end must therefore exist
 * beforehand.
 */
#include "scenes/GameScenePause.h"

#include "highway/GameEndSystem.h"
#include "highway/PauseSystem.h"
#include "scenes/GameSceneRoad.h"
#include "scenes/GameSceneRunEnd.h"
#include "scenes/GameSceneUi.h"

GameScenePause buildGameScenePause(Engine& engine, const GameSceneRoad& road, const GameSceneRunEnd& runEnd) {
    GameScenePause out;
    engine.building([&] {
        auto& pause = engine.createObject("PauseSystem").addComponent<PauseSystem>();
        out.pause = &pause;
        out.menu = &gameSceneUi::panel(engine, "PauseMenu", road.canvas, false);
        pause.PauseMenu = out.menu;
        Object* control = runEnd.end ? runEnd.end->pause_Button.get() : nullptr;
        // This return leaves only the lambda: the caller still gets pause and menu, and just the
        // button stays unbound.
        if (!require(engine, control, "buildGameScenePause: the run end's pause control \"TogglePause\""))
            return;
        control->addComponent<Button>().bind(pause, "TogglePause");
    });
    return out;
}
