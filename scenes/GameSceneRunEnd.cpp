/*
 * Adds GameEndSystem to the road's car and fills its fields with the objects made here and those
 * handed over by the earlier builders. The component comes first, because the home and end screen
 * buttons bind to it and the helpers store their panels and labels in it. The helpers also fill
 * the result struct, which later builders read. The last step links the pick-up component and
 * GameEndSystem in both directions. Without a car nothing is built and the result holds only null
 * pointers.
 */
#include "scenes/GameSceneRunEnd.h"

#include "highway/GameEndSystem.h"
#include "highway/PickUpSystem.h"
#include "highway/RoadSpawner.h"
#include "highway/Test_Floating_Origin.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Panel.h"
#include "platform/ParticleEffect.h"
#include "platform/Text.h"
#include "progression/LevelUIManager.h"
#include "scenes/GameSceneAbilities.h"
#include "scenes/GameScenePickUps.h"
#include "scenes/GameSceneRoad.h"
#include "scenes/GameSceneScores.h"
#include "scenes/GameSceneUi.h"

namespace {

// Used both to register the clip's length with the audio and as the clip GameEndSystem is given,
// so the two names stay equal.
constexpr const char* kCrashClip = "car_crash";

using gameSceneUi::panel;
using gameSceneUi::place;

// A button named after the operation of the run end it calls.
Button& button(Engine& engine, GameEndSystem& end, const char* operation, Object& parent, Vec2 position) {
    // The one string becomes the object's name and the operation bound to the click: "rank_button"
    // makes an object "rank_button" that calls rank_button. Renaming a button here therefore also
    // changes what it calls.
    return gameSceneUi::button(engine, operation, &parent, position, end, operation);
}

Text& label(Engine& engine, const char* name, Object& parent, Vec2 position) {
    return gameSceneUi::label(engine, name, &parent, position);
}

void buildHomeScreen(Engine& engine, GameEndSystem& end, Object* canvas, GameSceneRunEnd& out) {
    Object& home = panel(engine, "HomeScreen", canvas, true);
    out.playButton = &button(engine, end, "play_button", home, {0, -200}).object();
    button(engine, end, "play_OpenWorld", home, {0, -340});
    button(engine, end, "shop_button", home, {-300, -480});
    button(engine, end, "settings_button", home, {300, -480});
    button(engine, end, "rank_button", home, {-300, -620});
    button(engine, end, "ConnectToGameServices", home, {300, -620});
    end.LogText = &label(engine, "LogText", home, {0, -800});
    end.welcome_ui_dynamic = &home;
    out.homeScreen = &home;

    // This control and TogglePause hang under the canvas, not under HomeScreen, so hiding the home
    // screen does not hide them with it.
    Object& reward = engine.createObject("RewardHomeScreenButton", canvas);
    place(reward, {-420, 300});
    reward.addComponent<Image>();
    end.RewardHomeScreenButton = &reward;

    Object& pause = engine.createObject("TogglePause", canvas);
    // Anchored to the canvas corner (1, 1) instead of the centre, so the offset of -60 on each
    // axis keeps its distance to that corner at any canvas size.
    place(pause, {-60, -60}, {1, 1});
    pause.addComponent<Image>();
    pause.setActive(false);
    end.pause_Button = &pause;
}

void buildEndScreen(Engine& engine, GameEndSystem& end, Object* canvas, GameSceneRunEnd& out) {
    Object& screen = panel(engine, "EndScreen", canvas, false);
    end.Score_Text = &label(engine, "Score_Text", screen, {0, 300});
    end.run_curreny_text = &label(engine, "run_curreny_text", screen, {0, 200});
    end.HighScore_text = &label(engine, "HighScore_text", screen, {0, 100});
    button(engine, end, "restart_button", screen, {0, -100});

    // Reviving goes on driving, so its control also closes the end screen and brings back the
    // pause control that the end screen hid.
    Button& revive = button(engine, end, "revived", screen, {0, -240});
    end.reviveButton = &revive.object();
    // The listener outlives this function and may outlive the objects, so it holds handles that
    // can be tested at the press, not references.
    Handle<Object> screenHandle(screen);
    Handle<GameEndSystem> endHandle(end);
    // Runs in addition to the "revived" operation bound by the helper. The two steps are checked
    // separately, so a lost end screen does not keep the pause control hidden. pause_Button is
    // read from GameEndSystem at the press, and a null one is skipped.
    revive.onClick.addListener([screenHandle, endHandle, e = &engine] {
        if (require(*e, screenHandle, "revived: EndScreen")) screenHandle->setActive(false);
        if (require(*e, endHandle, "revived: GameEndSystem") && endHandle->pause_Button)
            endHandle->pause_Button->setActive(true);
    });
    button(engine, end, "OpenWorld_button", screen, {-300, -380});
    button(engine, end, "shop_button", screen, {300, -380});
    end.endgame_ui = &screen;
    out.endScreen = &screen;
}

// The settings panel is a pair of objects that must be shown and hidden together. The result keeps
// the dynamic part, and that is where the settings builder puts its items.
void buildSettingsPanel(Engine& engine, GameEndSystem& end, Object* canvas, GameSceneRunEnd& out) {
    Object& still = panel(engine, "settigns_ui_static", canvas, false);
    Object& moving = panel(engine, "settigns_ui_dynamic", canvas, false);
    // A child of the dynamic part, so the close control disappears along with the panel it closes.
    Object& close = engine.createObject("CloseSettings", &moving);
    place(close, {-40, -40}, {1, 1});
    close.addComponent<Image>();
    Handle<Object> stillPart(still), movingPart(moving);
    close.addComponent<Button>().bind("CloseSettings", [stillPart, movingPart, e = &engine] {
        if (require(*e, movingPart, "CloseSettings: settigns_ui_dynamic")) movingPart->setActive(false);
        if (require(*e, stillPart, "CloseSettings: settigns_ui_static")) stillPart->setActive(false);
    });
    end.settigns_ui_static = &still;
    end.settigns_ui_dynamic = &moving;
    out.settingsPanel = &moving;
}

// The car that drives off the home screen when play is pressed; no collider, so it never ends
// a run.
void buildIntroCar(Engine& engine, GameEndSystem& end) {
    Object& car = engine.createObject("StartCar");
    // One lane width to the side of lane 2, at x = -2.5, and 6 units along z from where the
    // player's car is made. It has no parent, so it does not move with the player's car.
    car.transform().setPosition({-GameSceneRoad::laneWidth, 0.5f, 6});
    auto& animator = car.addComponent<Animator>("Parked");
    animator.addTransition({"Parked", "Play", "DriveOff"});
    end.StartCar = &car;
    end.StartCarAnim = &animator;
}

// Links both ways: GameEndSystem gets the component's pointer, while the component gets two
// callbacks and needs no pointer back. If the component is missing, PUS stays as it was and no
// callback is set.
void wirePickUps(PickUpSystem* pickUps, GameEndSystem& end) {
    Engine& engine = end.engine();
    if (!require(engine, pickUps, "buildGameSceneRunEnd: the car's PickUpSystem")) return;
    end.PUS = pickUps;
    Handle<GameEndSystem> h(end);
    // A question asked anew at each call, so the pick-ups see the current flag and not a copy from
    // build time. Once GameEndSystem is gone the answer is false.
    pickUps->endgame = [h] { return h && h->endgame; };
    pickUps->Collision_CopCatch = [h, e = &engine] {
        if (require(*e, h, "PickUpSystem: the car's GameEndSystem")) h->Collision_CopCatch();
    };
}

}  // namespace

GameSceneRunEnd buildGameSceneRunEnd(Engine& engine, const GameSceneRoad& road,
                                     const GameScenePickUps& pickUps, const GameSceneScores& scores,
                                     const GameSceneAbilities& abilities, LevelUIManager& levelPanel) {
    GameSceneRunEnd out;
    engine.audio().setClipLength(kCrashClip, 1.2);
    // The block fills `out` by reference. The early return inside it leaves only the block, so the
    // function still returns `out`, with its pointers null.
    engine.building([&] {
        Object* car = road.car;
        if (!require(engine, car, "buildGameSceneRunEnd: the car \"PLAYER_VEHICLE\"")) return;
        auto& end = car->addComponent<GameEndSystem>();
        out.end = &end;

        Object& smoke = engine.createObject("CarSmokeBurst", car);
        smoke.transform().setLocalPosition({0, 1, 1.5f});
        auto& burst = smoke.addComponent<ParticleEffect>();
        burst.looping = false;
        burst.duration = 1;
        end.SmokeBurst = &burst;
        end._crashSoundClip = kCrashClip;

        // Plain copies of what the other builders returned, so those builders must have run
        // before. A null among them is passed on as it is; only the camera is tested, because its
        // component is looked up here.
        end.FloatingOrigin = road.floatingOrigin;
        end.RS = road.roadSpawner;
        end.MainCam = road.camera ? road.camera->getComponent<Camera>() : nullptr;
        end.GameManager = scores.gameManager;
        end.AdditionalAbilitybutton = abilities.additionalAbilities;
        end._LUIM = &levelPanel;

        // Interface made later under the same canvas is drawn over what was made earlier, so the
        // settings panel comes last of the three to lie above the home and end screens.
        buildHomeScreen(engine, end, road.canvas, out);
        buildEndScreen(engine, end, road.canvas, out);
        buildSettingsPanel(engine, end, road.canvas, out);
        buildIntroCar(engine, end);
        wirePickUps(pickUps.pickUps, end);
    });
    return out;
}
