/*
 * Builds the level panel's objects in one engine.building pass and hands their addresses to a
 * LevelUIManager, which is returned to the caller. The manager sits on a root object that stays
 * active; the icon and the display hang below it as siblings, so closing the display leaves the
 * icon clickable. Buttons reach the manager through bound method names, labels and bar through its
 * pointer fields.
 */
#include "scenes/GameSceneLevelPanel.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Panel.h"
#include "platform/Text.h"
#include "progression/LevelUIManager.h"
#include "scenes/GameSceneUi.h"
#include "scenes/SharedServices.h"

namespace {

// Both anchors are the same point of the parent, so the position is a plain offset from it; pivot
// says which point of the object lands there. Adds the Panel itself, so call it once per object.
Panel& place(Object& o, Vec2 anchor, Vec2 position, Vec2 pivot = {0.5f, 0.5f}) {
    auto& layout = o.addComponent<Panel>();
    layout.anchorMin = layout.anchorMax = anchor;
    layout.pivot = pivot;
    layout.anchoredPosition = position;
    return layout;
}

Text& addLabel(Engine& engine, const char* name, Object& parent, Vec2 position) {
    return gameSceneUi::label(engine, name, &parent, position);
}

}  // namespace

LevelUIManager& buildLevelPanel(Engine& engine, const SharedServices& shared) {
    // A pointer, because the manager only comes into being inside the lambda, while the reference
    // to it is returned after the lambda has run.
    LevelUIManager* out = nullptr;
    engine.building([&] {
        Object& root = engine.createObject("LevelUIManager", shared.mainCanvas);
        place(root, {0, 1}, {0, 0}, {0, 1});
        auto& panel = root.addComponent<LevelUIManager>();
        out = &panel;

        // The level icon in the top-left corner is the button.
        Object& icon = engine.createObject("toggleLevelUIDisplay", &root);
        place(icon, {0, 1}, {40, -40}, {0, 1});
        icon.addComponent<Image>().sprite = "LevelIcon";
        // The close button below binds the same method: one toggle both opens and closes.
        icon.addComponent<Button>().bind(panel, "toggleLevelUIDisplay");
        panel.IconLevel = &addLabel(engine, "IconLevel", icon, {0, 0});

        Object& display = engine.createObject("LevelUIDisplay", &root);
        place(display, {0.5f, 0.5f}, {0, 0});
        display.addComponent<Image>().sprite = "LevelPanel";
        panel.LevelUIDisplay = &display;
        panel.DisplayLevel = &addLabel(engine, "DisplayLevel", display, {0, 120});
        panel.XPProgression = &addLabel(engine, "XPProgression", display, {0, 20});

        Object& back = engine.createObject("ProgressBarBack", &display);
        place(back, {0.5f, 0.5f}, {0, -60});
        back.addComponent<Image>().color = Color(0, 0, 0, 0.5f);
        // Pivot on its left edge, so the bar shrinks towards the left as its x scale falls.
        Object& bar = engine.createObject("ProgressBar", &back);
        place(bar, {0, 0.5f}, {0, 0}, {0, 0.5f});
        bar.addComponent<Image>().sprite = "LevelBar";
        panel.ProgressBar = &bar;

        Object& close = engine.createObject("toggleLevelUIDisplay_Close", &display);
        place(close, {1, 1}, {-30, -30}, {1, 1});
        close.addComponent<Image>().sprite = "CloseButton";
        close.addComponent<Button>().bind(panel, "toggleLevelUIDisplay");

        // Hides the display alone, with its children and the manager's links already in place.
        display.setActive(false);
    });
    return *out;
}
