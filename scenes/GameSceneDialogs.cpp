#include "scenes/GameSceneDialogs.h"

#include <functional>

#include "highway/GameEndSystem.h"
#include "highway/GameModeSelector.h"
#include "highway/NarritiveSystem.h"
#include "highway/PickUpSystem.h"
#include "scenes/GameSceneModeChoice.h"
#include "scenes/GameScenePickUps.h"
#include "scenes/GameSceneRoad.h"
#include "scenes/GameSceneRunEnd.h"
#include "scenes/GameSceneUi.h"

namespace {

// By language index ("LocaleKey"): English, Afrikaans.
void writeTexts(NarritiveSystem& n) {
    n.NI_Welcome = {
        "Welcome to the rank! Swipe to change lanes, brake at the waiting passengers and "
        "stop at red robots.",
        "Welkom by die staanplek! Swiep om van baan te verwissel, rem by wagtende passasiers "
        "en stop by rooi robotte."};
    n.NI_PassengerTut = {"A passenger! Hold the brake until the taxi stops beside them.",
                         "'n Passasier! Hou die rem in totdat die taxi langs hulle stilstaan."};
    n.NI_RobotTut = {"A red robot. Wait for green, or the cops will chase you.",
                     "'n Rooi robot. Wag vir groen, anders jaag die polisie jou."};
    n.NI_1stCrash = {"Ouch. Bring the taxi to my shop and I'll make it better than new.",
                     "Eina. Bring die taxi na my winkel, ek maak hom beter as nuut."};
    n.NI_2ndCrash = {"Another crash? Passengers pay, walls don't.",
                     "Nog 'n ongeluk? Passasiers betaal, mure nie."};
    n.NI_3ndCrash = {"Coins buy new rims and paint in my shop.",
                     "Munte koop nuwe velle en verf in my winkel."};
    n.NI_4ndCrash = {"Every car in my shop has its own trick on the road.",
                     "Elke kar in my winkel het sy eie toertjie op die pad."};
    n.NI_5ndCrash = {"You know the way to my shop by now.", "Jy ken nou al die pad na my winkel."};
    n.NI_NewHighScore = {"A new best! The rank is talking about you.",
                         "'n Nuwe beste! Die staanplek praat van jou."};
    n.NI_2ndNewHighScore = {"Another best. Keep driving like that.", "Nog 'n beste. Hou so aan ry."};
    n.NI_3rdNewHighScore = {"Your best again. The boss is proud.", "Weer jou beste. Die baas is trots."};
    n.NI_4thNewHighScore = {"Nobody on this road drives further than you.",
                            "Niemand op hierdie pad ry verder as jy nie."};
    n.NI_CaughtByCop = {"Caught at the robot. That run is over.",
                        "Gevang by die robot. Daardie rit is verby."};
    n.NI_SteerringWheelTut = "Turn the wheel to steer.";
    n.NI_CrashWithCop = "Crashing with us on your tail won't help.";
    n.NI_InfiniteTut = "The highway never ends. How far can you drive?";
}

template <class... Args>
void listen(Event<Args...>& event, Handle<NarritiveSystem> n, void (NarritiveSystem::*handler)()) {
    event.addListener([n, handler](Args...) {
        if (n) (n.get()->*handler)();
    });
}

}  // namespace

GameSceneDialogs buildGameSceneDialogs(Engine& engine, const GameSceneRoad& road,
                                       const GameScenePickUps& pickUps, const GameSceneRunEnd& runEnd,
                                       const GameSceneModeChoice& modeChoice) {
    GameSceneDialogs out;
    engine.building([&] {
        auto& n = engine.createObject("NarritiveSystem").addComponent<NarritiveSystem>();
        out.dialogs = &n;
        writeTexts(n);
        Object& panel = gameSceneUi::panel(engine, "NarritiveInterface", road.canvas, false);
        out.panel = &panel;
        n.NarritiveInterface = &panel;
        n.DialougeText = &gameSceneUi::label(engine, "DialougeText", &panel, {0, 80});
        Object& portrait = engine.createObject("PromptImage", &panel);
        gameSceneUi::place(portrait, {-380, 80});
        n.PromptImage = &portrait.addComponent<Image>();
        gameSceneUi::button(engine, "CloseInterface", &panel, {0, -200}, n, "CloseInterface");

        const Handle<NarritiveSystem> h(n);
        if (require(engine, pickUps.pickUps, "buildGameSceneDialogs: the pick-ups")) {
            listen(pickUps.pickUps->EnterPassengerCollect, h, &NarritiveSystem::NI_PassengerTutFunction);
            listen(pickUps.pickUps->EnterRobot, h, &NarritiveSystem::NI_EnterRobotEvent);
            listen(pickUps.pickUps->CaughtAtRobot, h, &NarritiveSystem::NI_CaughtAtRobot);
        }
        if (require(engine, runEnd.end, "buildGameSceneDialogs: the run end")) {
            listen(runEnd.end->CrashEvent, h, &NarritiveSystem::NI_Crashed);
            listen(runEnd.end->CopCrashEvent, h, &NarritiveSystem::NI_CrashWithCopChase);
            listen(runEnd.end->NewHighScoreEvent, h, &NarritiveSystem::AchivedNewHighScore);
        }
        if (require(engine, modeChoice.selector, "buildGameSceneDialogs: the mode choice"))
            listen(modeChoice.selector->SelectInfintyRun, h, &NarritiveSystem::NI_SwitchedToInfinteHigway);
        for (Button* b : {modeChoice.openWorld, modeChoice.highway})
            if (b) listen(b->onClick, h, &NarritiveSystem::NI_selectgamemode);
    });
    return out;
}
