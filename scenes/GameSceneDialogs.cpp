/*
 * Creates the NarritiveSystem, writes its dialog texts, gives it the panel to show them in and
 * subscribes it to the events of the run. Signals flow one way: the pick-ups, the run end and the
 * mode choice raise events, and each one calls a method of the dialog component. Those three must
 * be built first, since their events are subscribed to here. Each source is checked on its own, so
 * a missing one costs only its own dialogs.
 */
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
#include "scenes/ListenWhileAlive.h"
#include "scenes/SceneLocales.h"

namespace {

// By language index ("LocaleKey"), in the order of kSceneLocales.
void writeTexts(NarritiveSystem& n) {
    // Neighbouring string literals join into one, so a text may span several lines and only a
    // comma starts the next language. Losing a comma would merge two languages and shift those
    // after it. Each broken line ends with a space, or two words would run together. The entries
    // go English, Afrikaans, isiZulu; another language in kSceneLocales needs a further entry in
    // each of these lists.
    n.NI_Welcome =
        perLocale({"Welcome to the rank! Swipe to change lanes, brake at the waiting passengers and "
                   "stop at red robots.",
                   "Welkom by die staanplek! Swiep om van baan te verwissel, rem by wagtende passasiers "
                   "en stop by rooi robotte.",
                   "Siyakwamukela erenkini! Swayipha ukushintsha imizila, ubhuleke lapho abagibeli belindile "
                   "futhi ume kumarobhothi abomvu."});
    // The apostrophe that opens some Afrikaans sentences belongs to the article 'n and is not a
    // stray quote.
    n.NI_PassengerTut = perLocale({"A passenger! Hold the brake until the taxi stops beside them.",
                                   "'n Passasier! Hou die rem in totdat die taxi langs hulle stilstaan.",
                                   "Umgibeli! Bamba ibhuleki kuze kume itekisi eduze kwabo."});
    n.NI_RobotTut = perLocale({"A red robot. Wait for green, or the cops will chase you.",
                               "'n Rooi robot. Wag vir groen, anders jaag die polisie jou.",
                               "Irobhothi elibomvu. Linda okuluhlaza, kungenjalo amaphoyisa azokujaha."});
    // Each crash line has a field of its own, so a further one needs a new member in
    // NarritiveSystem as well as a text here.
    n.NI_1stCrash = perLocale({"Ouch. Bring the taxi to my shop and I'll make it better than new.",
                               "Eina. Bring die taxi na my winkel, ek maak hom beter as nuut.",
                               "Hawu. Letha itekisi esitolo sami ngizoyenza ibe ngcono kunentsha."});
    n.NI_2ndCrash = perLocale({"Another crash? Passengers pay, walls don't.",
                               "Nog 'n ongeluk? Passasiers betaal, mure nie.",
                               "Enye ingozi? Abagibeli bayakhokha, izindonga azikhokhi."});
    n.NI_3ndCrash =
        perLocale({"Coins buy new rims and paint in my shop.", "Munte koop nuwe velle en verf in my winkel.",
                   "Izinhlamvu zemali zithenga amasondo amasha nopende esitolo sami."});
    n.NI_4ndCrash = perLocale({"Every car in my shop has its own trick on the road.",
                               "Elke kar in my winkel het sy eie toertjie op die pad.",
                               "Yonke imoto esitolo sami inobuciko bayo emgwaqweni."});
    n.NI_5ndCrash = perLocale({"You know the way to my shop by now.", "Jy ken nou al die pad na my winkel.",
                               "Usuyayazi indlela eya esitolo sami manje."});
    // The record lines are built like the crash lines: four separate fields, each with its own set
    // of languages.
    n.NI_NewHighScore =
        perLocale({"A new best! The rank is talking about you.",
                   "'n Nuwe beste! Die staanplek praat van jou.", "Irekhodi elisha! Irenki ikhuluma ngawe."});
    n.NI_2ndNewHighScore = perLocale({"Another best. Keep driving like that.", "Nog 'n beste. Hou so aan ry.",
                                      "Elinye irekhodi. Qhubeka ushayela kanjalo."});
    n.NI_3rdNewHighScore =
        perLocale({"Your best again. The boss is proud.", "Weer jou beste. Die baas is trots.",
                   "Irekhodi lakho futhi. Umphathi uyaziqhenya."});
    n.NI_4thNewHighScore = perLocale({"Nobody on this road drives further than you.",
                                      "Niemand op hierdie pad ry verder as jy nie.",
                                      "Akekho kulo mgwaqo oshayela ibanga elide kunawe."});
    // Being caught at the robot raises CaughtAtRobot from the pick-ups; a crash during a chase is
    // a separate event from the run end.
    n.NI_CaughtByCop =
        perLocale({"Caught at the robot. That run is over.", "Gevang by die robot. Daardie rit is verby.",
                   "Ubanjwe erobhothini. Lolo hambo seluphelile."});
    n.NI_SteerringWheelTut = "Turn the wheel to steer.";
    n.NI_CrashWithCop = "Crashing with us on your tail won't help.";
    n.NI_InfiniteTut = "The highway never ends. How far can you drive?";
}

}  // namespace

// Takes the finished results of the other builders by const reference; only the objects they point
// to are changed, by gaining listeners.
GameSceneDialogs buildGameSceneDialogs(Engine& engine, const GameSceneRoad& road,
                                       const GameScenePickUps& pickUps, const GameSceneRunEnd& runEnd,
                                       const GameSceneModeChoice& modeChoice) {
    GameSceneDialogs out;
    engine.building([&] {
        auto& n = engine.createObject("NarritiveSystem").addComponent<NarritiveSystem>();
        out.dialogs = &n;
        // Fills the texts before any event is connected, so no listener can find them empty.
        writeTexts(n);
        // The panel helper is given the component too, and returns the three parts that are stored
        // in it below.
        const gameSceneUi::DialogPanel panel = gameSceneUi::dialogPanel(engine, road.canvas, n);
        out.panel = panel.panel;
        n.NarritiveInterface = panel.panel;
        n.DialougeText = panel.sentence;
        n.PromptImage = panel.portrait;

        // The subscriptions go through this handle because the event sources are other objects,
        // whose lifetime is not tied to the dialogs.
        const Handle<NarritiveSystem> h(n);
        // A failed check skips the block and the build goes on, leaving the remaining events
        // connected.
        if (require(engine, pickUps.pickUps, "buildGameSceneDialogs: the pick-ups")) {
            listenWhileAlive(pickUps.pickUps->EnterPassengerCollect, h,
                             &NarritiveSystem::NI_PassengerTutFunction);
            listenWhileAlive(pickUps.pickUps->EnterRobot, h, &NarritiveSystem::NI_EnterRobotEvent);
            listenWhileAlive(pickUps.pickUps->CaughtAtRobot, h, &NarritiveSystem::NI_CaughtAtRobot);
        }
        // An ordinary crash and a crash with the cops in chase arrive as two events and reach two
        // different methods.
        if (require(engine, runEnd.end, "buildGameSceneDialogs: the run end")) {
            listenWhileAlive(runEnd.end->CrashEvent, h, &NarritiveSystem::NI_Crashed);
            listenWhileAlive(runEnd.end->CopCrashEvent, h, &NarritiveSystem::NI_CrashWithCopChase);
            listenWhileAlive(runEnd.end->NewHighScoreEvent, h, &NarritiveSystem::AchivedNewHighScore);
        }
        if (require(engine, modeChoice.selector, "buildGameSceneDialogs: the mode choice"))
            listenWhileAlive(modeChoice.selector->SelectInfintyRun, h,
                             &NarritiveSystem::NI_SwitchedToInfinteHigway);
        // Either button may be null and is then passed over without a log line, unlike the checks
        // above. Both clicks reach the same method.
        for (Button* b : {modeChoice.openWorld, modeChoice.highway})
            if (b) listenWhileAlive(b->onClick, h, &NarritiveSystem::NI_selectgamemode);
    });
    return out;
}
