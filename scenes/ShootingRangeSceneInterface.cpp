/*
 * Creates the range's manager and its on-screen labels, buttons and end screen, and stores
 * pointers to them in the manager's fields. The manager is made first because the buttons bind to
 * it and the labels are assigned to it as they are created. What belongs to the end of a game is
 * built here too but switched off, so the manager already holds it when the time is up.
 */
#include "scenes/ShootingRangeSceneInterface.h"

#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/Color.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Panel.h"
#include "platform/Text.h"
#include "range/ArcadeCurrencyManager.h"
#include "scenes/GameSceneUi.h"
#include "scenes/SharedServices.h"

namespace {

// One constant serves both the clip length registered with the audio system and the manager's clip
// field, so the two name the same clip.
constexpr const char* kCoinsClip = "coins_collect";

using gameSceneUi::label;
using gameSceneUi::place;

// `operation` is both the object's name and the operation bound on the manager, so it must be a
// name that ArcadeCurrencyManager answers to.
Object& exitButton(Engine& engine, ArcadeCurrencyManager& manager, const char* operation, Object* parent,
                   Vec2 position, Vec2 anchor) {
    Object& o = engine.createObject(operation, parent);
    place(o, position, anchor);
    o.addComponent<Image>();
    o.addComponent<Button>().bind(manager, operation);
    return o;
}

}  // namespace

ShootingRangeSceneInterface buildShootingRangeSceneInterface(Engine& engine, const SharedServices& services) {
    engine.audio().setClipLength(kCoinsClip, 0.4);
    ShootingRangeSceneInterface out;
    engine.building([&] {
        Object* canvas = services.mainCanvas;
        out.canvas = canvas;
        auto& manager = engine.createObject("ArcadeCurrencyManager").addComponent<ArcadeCurrencyManager>();
        out.manager = &manager;
        manager.CoinsCollectClip = kCoinsClip;

        // Anchors are fractions of the parent, with y 1 at the top. Offsets count from there:
        // {200, -80} at topLeft is 200 right and 80 down.
        const Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1}, centre{0.5f, 0.5f};
        // Sits 4 right of and 6 below "Coins_Text" (204 against 200, -86 against -80); move both
        // together to keep the shadow's offset.
        Text& shadow = label(engine, "Coins_Shadow", canvas, {204, -86}, topLeft);
        shadow.color = Color(0, 0, 0, 0.5f);
        manager.Coins_Shadow = &shadow;
        manager.Coins_Text = &label(engine, "Coins_Text", canvas, {200, -80}, topLeft);
        manager.Score_Text = &label(engine, "Score_Text", canvas, {0, -80}, top);
        manager.Countdown_Text = &label(engine, "Countdown_Text", canvas, {-220, -80}, topRight);

        exitButton(engine, manager, "LoadShop", canvas, {-120, -200}, topRight);
        exitButton(engine, manager, "LoadMain", canvas, {-120, -320}, topRight);
        Object& replay = exitButton(engine, manager, "ReloadThis", canvas, {0, -400}, centre);
        // The replay button hangs from the canvas and not from the end screen, so it needs its own
        // switch-off here and its own field in the manager.
        replay.setActive(false);
        manager.ReplayButton = &replay;

        Object& end = engine.createObject("GameEndScreen", canvas);
        place(end, {0, 0}, centre);
        end.addComponent<Image>().color = Color(0, 0, 0, 0.6f);
        manager.End_RecentScore = &label(engine, "End_RecentScore", &end, {0, 120}, centre);
        manager.End_HighScore = &label(engine, "End_HighScore", &end, {0, 0}, centre);
        // Switching off the parent hides both result labels with it, so they need no setActive
        // call of their own.
        end.setActive(false);
        manager.GameEndScreen = &end;
    });
    return out;
}
