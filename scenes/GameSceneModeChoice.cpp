/*
 * Puts two buttons on the run end's home screen, each calling one method of a shared
 * GameModeSelector, and gives the selector the two plates it colours. The run end has to be built
 * first, since its home screen is the parent of both buttons.
 */
#include "scenes/GameSceneModeChoice.h"

#include "highway/GameModeSelector.h"
#include "scenes/GameSceneRunEnd.h"
#include "scenes/GameSceneUi.h"

namespace {

constexpr GameModeSelector::Color8 kChosen{255, 191, 0, 255};
constexpr GameModeSelector::Color8 kOther{110, 110, 110, 255};

// A child at the button's own position, so the plate moves and hides with its button.
Image& plate(Engine& engine, const char* name, Button& button) {
    Object& o = engine.createObject(name, &button.object());
    gameSceneUi::place(o, {0, 0});
    return o.addComponent<Image>();
}

}  // namespace

GameSceneModeChoice buildGameSceneModeChoice(Engine& engine, const GameSceneRunEnd& runEnd) {
    GameSceneModeChoice out;
    engine.building([&] {
        auto& selector = engine.createObject("GameModeSelector").addComponent<GameModeSelector>();
        out.selector = &selector;
        selector.ActiveColor = kChosen;
        selector.InactiveColor = kOther;
        Object* home = runEnd.homeScreen;
        require(engine, home, "buildGameSceneModeChoice: the home screen");
        out.openWorld =
            &gameSceneUi::button(engine, "SelectOpenWorld", home, {-250, 150}, selector, "SelectOpenWorld");
        out.highway = &gameSceneUi::button(engine, "SelectInfiniteHighway", home, {250, 150}, selector,
                                           "SelectInfiniteHighway");
        // Plates come after the buttons because each is created under its finished button.
        selector.OWplate = &plate(engine, "OWplate", *out.openWorld);
        selector.Highwayplate = &plate(engine, "Highwayplate", *out.highway);
    });
    return out;
}
