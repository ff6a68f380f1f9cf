// The launch and the highway's settings as a player meets them through the driver, one `taxi`
// process per launch on one store: the hand-over from "Launch" to "Game_Scene", the cover, the
// language choice at the first launch and after a quit before it, the graphics mode, the wipe and
// the promotion button across restarts, the app-services outcome, and the ways back to the start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "garage/AbilityUpgrader.h"
#include "highway/NarritiveSystem.h"
#include "openworld/OpenWorldMissionSystem.h"
#include "openworld/OpenWorldTutorial.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "progression/MissionsSystem.h"
#include "scenes/SceneLocales.h"
#include "scenes/Scenes.h"
#include "support/RunTaxi.h"

namespace {

// The tests compare the dialog with this whole text, so a change of wording in the scene has to be
// made here too. The scripts splice it between double quotes, so it holds none itself.
const std::string kWelcomeEn =
    "Welcome to the rank! Swipe to change lanes, brake at the waiting passengers and stop at red robots.";
// The same welcome as locale 1 (af) shows it. A dialog check against this text instead of the
// English one tells which choice the welcome followed.
const std::string kWelcomeAf =
    "Welkom by die staanplek! Swiep om van baan te verwissel, rem by wagtende passasiers en stop by rooi "
    "robotte.";

// One launch of the game on `store`: no --scene, so it starts in "Launch".
TaxiRun launch(const std::string& store, const std::string& script, std::vector<std::string> extra = {}) {
    // The fixed seed keeps two launches on one store comparable. `--script -` goes with the script
    // text handed to runTaxi below, so no script file is needed.
    std::vector<std::string> args = {"--store", store, "--seed", "3", "--script", "-"};
    // Extra arguments go last and are passed on as they are: an option that takes a value needs
    // both as neighbouring entries, as in {"--appservices", "ok"}.
    args.insert(args.end(), extra.begin(), extra.end());
    return runTaxi(args, script);
}

// The commands that bring a launch to the highway's first frame.
const std::string kToTheHighway = "until state scene Game_Scene 5\nframes 1\n";

// Follows the two stored keys through a first launch. Lang_FirstOpen is 1 while the panel waits
// for a choice and 2 once a language is pressed. LocaleKey stays absent until that press, so
// "nothing chosen yet" remains distinct from a stored 0, which is the first language.
TEST(LaunchScene, AFreshLaunchHandsOverToTheHighwayUnderTheCoverWithTheLanguagePanelAndTheWelcome) {
    TempDir dir;
    // The waits bracket the cover's 2 seconds: after 1.9 s of running time it must still be there,
    // and after 1.9 + 0.2 = 2.1 s it must be gone. The "wait 5" before them passes under timescale
    // 0 and must not count, otherwise the cover would already have vanished before CloseInterface.
    TaxiRun run = launch(dir.file("prefs.db"),
                         "frames 1\n"
                         "expect state scene Launch\n" +
                             kToTheHighway +
                             "expect active LanguageSelectPanel true\n"
                             "expect state dialog \"" +
                             kWelcomeEn +
                             "\"\n"
                             "expect state timescale 0\n"
                             "expect pref Lang_FirstOpen 1\n"
                             "expect pref LocaleKey absent\n"
                             "expect active LoadingScreen true\n"
                             "press ChangeLocale_1\n"
                             "frames 1\n"
                             "expect pref LocaleKey 1\n"
                             "expect state locale af\n"
                             "expect state dialog \"" +
                             kWelcomeAf +
                             "\"\n"
                             "expect pref Lang_FirstOpen 2\n"
                             "expect active LanguageSelectPanel true\n"
                             // The cover has stood still under the frozen welcome; it counts its
                             // 2 seconds once the welcome is closed.
                             "wait 5\n"
                             "expect active LoadingScreen true\n"
                             "press CloseInterface\n"
                             "wait 1.9\n"
                             "expect active LoadingScreen true\n"
                             "wait 0.2\n"
                             "expect active LoadingScreen absent\n"
                             // The board reads the language when it evaluates: the level panel.
                             "expect print Mission1Text \"Pick up passengers: 0/3\"\n"
                             "press toggleLevelUIDisplay\n"
                             "frames 1\n"
                             "expect print Mission1Text \"Laai passasiers op: 0/3\"\n"
                             "press Button_DisableObject_LanguageSelectPanel\n"
                             "frames 1\n"
                             "expect active LanguageSelectPanel false\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The list is compared whole, so a second load of either scene fails here as well as a missing
    // one.
    EXPECT_EQ(run.records("scene"), (std::vector<std::string>{"scene\tLaunch", "scene\tGame_Scene"}));
    // The outcome of the app-services check has to be the first log line of the session, ahead of
    // whatever the highway logs.
    EXPECT_EQ(run.records("log").front(), "log\tApp services dependencies are installed");

    // The next launch applies the stored language at once and asks for no welcome.
    TaxiRun next =
        launch(dir.file("prefs.db"), kToTheHighway +
                                         "expect state locale af\n"
                                         "expect active LanguageSelectPanel false\n"
                                         "expect state dialog none\n"
                                         "expect print Mission1Text \"Laai passasiers op: 0/3\"\n");
    // The first run needed a toggle of the level panel before Mission1Text changed language. Here
    // it is Afrikaans without one, which shows that the stored locale is in force before the board
    // first evaluates its text.
    EXPECT_EQ(next.exitCode, 0) << next.err;
}

// Quitting at the first launch before any choice: the next launch keeps the panel closed, applies
// and stores the first language, and shows the welcome in it.
TEST(LaunchScene, AQuitBeforeTheChoiceGivesTheFirstLanguageAndTheWelcomeAtTheNextLaunch) {
    // Both launches share this directory, so it has to outlive the second one; the store is what
    // carries the interrupted first launch over.
    TempDir dir;
    // Closing the welcome is not a choice of language: no ChangeLocale button is pressed before
    // Escape, so the store goes into the next launch with the panel shown once and no language
    // picked.
    TaxiRun first = launch(dir.file("prefs.db"), kToTheHighway +
                                                     "expect active LanguageSelectPanel true\n"
                                                     "press CloseInterface\n"
                                                     "frames 1\n"
                                                     "key Escape\n"
                                                     "frames 2\n");
    EXPECT_EQ(first.exitCode, 0) << first.err;
    // A script that simply reaches its end also exits with 0, so the exit code alone can't show
    // that Escape quit the game. The newlines on both sides make this match a whole output line
    // and not a word inside another record.
    EXPECT_NE(first.out.find("\nquit\n"), std::string::npos) << first.out;
    // The missing choice is settled without the player: LocaleKey becomes 0, the locale en, and
    // Lang_FirstOpen moves on to 2. A later launch on this store therefore counts as one after the
    // choice.
    TaxiRun next = launch(dir.file("prefs.db"), kToTheHighway +
                                                    "expect active LanguageSelectPanel false\n"
                                                    "expect pref LocaleKey 0\n"
                                                    "expect state locale en\n"
                                                    "expect state dialog \"" +
                                                    kWelcomeEn +
                                                    "\"\n"
                                                    "expect pref Lang_FirstOpen 2\n");
    EXPECT_EQ(next.exitCode, 0) << next.err;
}

// Through the driver the localization system has long started when the panel can be pressed, so
// two quick choices both run: the welcome follows the first, the language is the second's.
TEST(LaunchScene, TwoChoicesInOneBreakBetweenFrames) {
    TempDir dir;
    // No frame runs between the two presses, and that gap is the point of the test; a "frames 1"
    // between them would check something else. The first press brings up the welcome in af, the
    // second overwrites LocaleKey with 2 and sets zu, yet the dialog keeps the text it was opened
    // with.
    TaxiRun run = launch(dir.file("prefs.db"), kToTheHighway +
                                                   "press ChangeLocale_1\n"
                                                   "press ChangeLocale_2\n"
                                                   "frames 1\n"
                                                   "expect pref LocaleKey 2\n"
                                                   "expect state locale zu\n"
                                                   "expect state dialog \"" +
                                                   kWelcomeAf +
                                                   "\"\n"
                                                   "expect pref Lang_FirstOpen 2\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

// A store past its first launch and tutorials, so nothing freezes time.
const std::string kChosen =
    "setpref Lang_FirstOpen int 2\nsetpref NI_Welcome int 1\nsetpref RewardStreak int 0\n";

// SavedQuality is not the quality level itself. A stored 0 goes with level 2 and the label HD, a
// stored 1 with level 0 and the label SD, so the two numbers run in opposite directions and must
// not be compared with each other.
TEST(LaunchScene, TheGraphicsModeHoldsAcrossARestartOfTheProcess) {
    TempDir dir;
    const std::string store = dir.file("prefs.db");
    // kChosen comes before the wait for the highway, so its keys are in the store by the time that
    // scene loads and reads them. Without them the first-launch welcome would freeze time and
    // stand over the settings.
    TaxiRun first = launch(store, kChosen + kToTheHighway +
                                      "expect state quality 2\n"
                                      "expect pref SavedQuality 0\n"
                                      "press settings_button\n"
                                      "frames 1\n"
                                      "expect print QualityText HD\n"
                                      "expect active HeatHaze true\n"
                                      "press ToggleShadowsFunc\n"
                                      "frames 1\n"
                                      "expect print QualityText SD\n"
                                      "expect state quality 0\n"
                                      "expect active HeatHaze false\n"
                                      "expect active PPVolume false\n"
                                      "expect pref SavedQuality 1\n");
    EXPECT_EQ(first.exitCode, 0) << first.err;
    // The stored mode takes effect in the highway, not in "Launch": the first frame still shows
    // level 2 although SavedQuality is 1, and level 0 appears only after the hand-over. The script
    // ends in another scene to show that a level set on the highway survives a scene load.
    TaxiRun second = launch(store,
                            "frames 1\n"
                            "expect state quality 2\n" +  // a new process starts at its highest
                                kToTheHighway +
                                "expect state quality 0\n"
                                "expect print QualityText SD\n"
                                "expect active HeatHaze false\n"
                                "press settings_button\n"
                                "frames 1\n"
                                "press ToggleShadowsFunc\n"
                                "frames 1\n"
                                "expect state quality 2\n"
                                "expect pref SavedQuality 0\n"
                                "load Shop_Scene\n"
                                "frames 1\n"
                                "expect state quality 2\n");
    EXPECT_EQ(second.exitCode, 0) << second.err;
}

// The wipe sits behind a confirmation; once confirmed the store is empty, the running game goes
// on, and the next launch is a first launch: language panel, full volume, 20 points to level 1.
TEST(LaunchScene, TheWipeEmptiesTheStoreAndTheNextLaunchIsAFirstLaunch) {
    // One store serves both launches, and the second gets no kChosen. Setting those keys again
    // would hide whether the wipe really brought the first launch back.
    TempDir dir;
    const std::string store = dir.file("prefs.db");
    // Each value set up here differs from its default, so that the wipe leaves a visible trace:
    // 900 against a balance of 0, volume 0.3 against 1, and the pressed promotion button against a
    // shown one. The confirmation is first dismissed, with the 900 still stored, and only then
    // accepted.
    TaxiRun first = launch(
        store, kChosen + "setpref \"Main Amount\" int 900\nsetpref SavedVolume float 0.3\n" + kToTheHighway +
                   "press settings_button\n"
                   "frames 1\n"
                   "press UsedZibbet\n"
                   "frames 1\n"
                   "expect active UsedZibbet false\n"
                   "press Button_EnableObject_DeleteDataConfirm\n"
                   "frames 1\n"
                   "expect print DeleteDataQuestion \"Delete all progress and settings?\"\n"
                   "press Button_DisableObject_DeleteDataConfirm\n"
                   "frames 1\n"
                   "expect pref \"Main Amount\" 900\n"
                   "press Button_EnableObject_DeleteDataConfirm\n"
                   "frames 1\n"
                   "press DeleteData\n"
                   "frames 30\n"
                   "expect active DeleteDataConfirm false\n"
                   "expect state scene Game_Scene\n"
                   "expect state balance 900\n"  // the running game keeps what it holds
                   "prefs\n");
    EXPECT_EQ(first.exitCode, 0) << first.err;
    // The closing "prefs" command lists the store as "pref" records, and none may be left. The 30
    // frames between the wipe and that listing matter: the game still holds its balance of 900 and
    // must not have written it, or anything else, back in that time.
    EXPECT_TRUE(first.records("pref").empty()) << first.out;
    // UsedZibbet is the one link pressed in this session, so exactly one address is opened; the
    // wipe and its confirmation open none.
    EXPECT_EQ(first.records("open"), std::vector<std::string>{"open\thttps://store.example/apps/zibbet"});

    // Language and welcome are dealt with before the settings are opened, as a player has to do at
    // a first launch. UsedZibbet is expected to show again because the key that hid it went with
    // the wipe.
    TaxiRun next = launch(store, kToTheHighway +
                                     "expect active LanguageSelectPanel true\n"
                                     "expect pref Lang_FirstOpen 1\n"
                                     "expect state volume 1\n"
                                     "expect state xp_to_next 20\n"
                                     "expect state balance 0\n"
                                     "press ChangeLocale_0\n"
                                     "press CloseInterface\n"
                                     "press settings_button\n"
                                     "frames 2\n"
                                     "expect active UsedZibbet true\n");
    EXPECT_EQ(next.exitCode, 0) << next.err;
}

// Two different buttons lead to the same address: LinktoZibbetGame only opens it, while UsedZibbet
// also stores ZibbetLink 1 and disappears.
TEST(LaunchScene, ThePromotionButtonHidesForGoodAndEveryLinkIsOneOpenRecord) {
    TempDir dir;
    const std::string store = dir.file("prefs.db");
    TaxiRun first = launch(store, kChosen + kToTheHighway +
                                      "press settings_button\n"
                                      "frames 1\n"
                                      "press LinkToIG\npress LinkToTikTok\npress LinkToPlaystore\n"
                                      "press LinktoMerchStore\npress LinktoZibbetGame\n"
                                      "frames 1\n"
                                      "press UsedZibbet\n"
                                      "frames 1\n"
                                      "expect pref ZibbetLink 1\n");
    EXPECT_EQ(first.exitCode, 0) << first.err;
    // Six presses give six records in the order of the presses. The last two are equal on purpose,
    // one from LinktoZibbetGame and one from UsedZibbet; dropping one as a duplicate would break
    // the count.
    EXPECT_EQ(first.records("open"), (std::vector<std::string>{
                                         "open\thttps://photos.example/taxirank",
                                         "open\thttps://videos.example/@taxirank",
                                         "open\thttps://store.example/apps/taxirank",
                                         "open\thttps://merch.example/taxirank",
                                         "open\thttps://store.example/apps/zibbet",
                                         "open\thttps://store.example/apps/zibbet",
                                     }));
    // Nothing in this script sets ZibbetLink, so the button can only be hidden by the value the
    // first process left in the store.
    TaxiRun next = launch(store, kToTheHighway +
                                     "press settings_button\n"
                                     "frames 2\n"
                                     "expect active UsedZibbet false\n");
    EXPECT_EQ(next.exitCode, 0) << next.err;
}

// The check may succeed, fail with a status or fail without one, and the highway must be reached
// in each case. An option value that is none of these is a usage error and ends the process with
// code 2.
TEST(LaunchScene, TheAppServicesOutcomeIsOneLogLineAndNeverStopsTheGame) {
    // `option` is the value given to --appservices, and `line` is the log text without the leading
    // "log" and tab, which the comparison adds. A failure with a status repeats the status at the
    // end of its line.
    struct Case {
        const char* option;
        const char* line;
    } cases[] = {
        {"ok", "App services dependencies are installed"},
        {"UnavailableMissing", "Could not resolve all app services dependencies: UnavailableMissing"},
        {"UnavailableUpdateRequired",
         "Could not resolve all app services dependencies: UnavailableUpdateRequired"},
        {"none", "The app services dependency check failed without a status"},
    };
    for (auto c : cases) {
        // A new store for each case makes each one a first launch, so no outcome can lean on what
        // an earlier case has stored.
        TempDir dir;
        TaxiRun run = launch(dir.file("prefs.db"), kToTheHighway + "expect state scene Game_Scene\n",
                             {"--appservices", c.option});
        EXPECT_EQ(run.exitCode, 0) << c.option << "\n" << run.err;
        std::vector<std::string> lines;
        // Other components may log too, so only the lines about the services are kept. Both
        // spellings are needed: the success line begins with a capital "App services", while the
        // failure lines have it in lower case within the sentence.
        for (const std::string& l : run.records("log"))
            if (l.find("app services") != std::string::npos || l.find("App services") != std::string::npos)
                lines.push_back(l);
        // Comparing with a list of one entry checks the text and the count together: a repeated
        // line fails just as a missing one does.
        EXPECT_EQ(lines, std::vector<std::string>{std::string("log\t") + c.line}) << c.option;
    }
    TempDir dir;
    // "Maybe" is neither ok, none nor a known status. The message is checked along with the exit
    // code, so a usage error about some other argument doesn't pass for this one.
    TaxiRun bad = launch(dir.file("prefs.db"), "frames 1\n", {"--appservices", "Maybe"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("--appservices takes ok, none or a status"), std::string::npos) << bad.err;
}

// The garage's play button and the settings' return button load the first scene of the build
// list, whose loader brings the highway back; the return button sets time running first.
TEST(LaunchScene, TheWaysBackToTheStartLandOnTheHighwayThroughTheLoader) {
    TempDir dir;
    // This run has to start in the garage, and launch() gives no --scene, so the arguments are
    // spelled out here with the same seed.
    TaxiRun garage =
        runTaxi({"--store", dir.file("prefs.db"), "--scene", "Shop_Scene", "--seed", "3", "--script", "-"},
                kChosen + "frames 2\npress Button_Play\nframes 1\nuntil state scene Game_Scene 5\n");
    EXPECT_EQ(garage.exitCode, 0) << garage.err;
    EXPECT_EQ(garage.records("scene"),
              (std::vector<std::string>{"scene\tShop_Scene", "scene\tLaunch", "scene\tGame_Scene"}));

    // The store already went through the garage run, and kChosen merely sets the same keys again.
    // "Launch" is checked one frame after the press, before the loader has moved on, and timescale
    // 1 must already hold there.
    TaxiRun back = launch(dir.file("prefs.db"), kChosen + kToTheHighway +
                                                    "press settings_button\n"
                                                    "frames 1\n"
                                                    "press ButtonReloadScene\n"
                                                    "frames 1\n"
                                                    "expect state scene Launch\n"
                                                    "expect state timescale 1\n"
                                                    "until state scene Game_Scene 5\n");
    EXPECT_EQ(back.exitCode, 0) << back.err;
    // The start and the highway each appear twice. The second pair proves that the button went
    // through the loader and did not reload the highway directly.
    EXPECT_EQ(back.records("scene"), (std::vector<std::string>{"scene\tLaunch", "scene\tGame_Scene",
                                                               "scene\tLaunch", "scene\tGame_Scene"}));
}

// Every scene sets the one locale list, and every per-language text array it holds has one entry
// per locale (perLocale already refuses to compile otherwise; this catches an array written
// without it).
TEST(LaunchScene, EverySceneHasTheLocaleListAndOneTextPerLocaleInEveryArray) {
    // This test builds the scenes in its own process without the driver, because it reads the
    // components' text arrays, which no script command shows.
    Engine engine;
    registerScenes(engine, GameConfig{});
    const size_t n = kSceneLocales.size();
    for (const std::string& name : engine.sceneNames()) {
        // A failed load stops the whole test: the checks below would otherwise look at whatever
        // the engine held before and blame it on `name`.
        ASSERT_TRUE(engine.loadScene(name)) << name;
        EXPECT_EQ(engine.localization().locales(), sceneLocaleList()) << name;
        // Reports the scene and the group of texts but not the single array, so a failure in a
        // long list has to be narrowed down by hand.
        auto check = [&](const std::vector<std::string>& texts, const char* what) {
            EXPECT_EQ(texts.size(), n) << name << ": " << what;
        };
        // A scene without this component passes through the loop with nothing checked. The arrays
        // are listed by hand here and in the loops below, so a new text array is covered only once
        // its address is added to the list.
        for (MissionsSystem* b : engine.findObjectsOfType<MissionsSystem>(true)) {
            for (auto* t : {&b->S_CollectPassengers, &b->S_CollectCoins, &b->S_PassRobots, &b->S_EscapeCops,
                            &b->S_DistanceDriven, &b->S_MissionComplet})
                check(*t, "highway mission board");
        }
        for (OpenWorldMissionSystem* b : engine.findObjectsOfType<OpenWorldMissionSystem>(true)) {
            for (auto* t : {&b->So_CollectPassengers, &b->So_CollectCoins, &b->So_PassGreenRobots,
                            &b->So_HitConesOrLamps, &b->So_DeliverPassengers, &b->So_MissionComplet})
                check(*t, "open-world mission board");
        }
        for (NarritiveSystem* d : engine.findObjectsOfType<NarritiveSystem>(true)) {
            for (auto* t :
                 {&d->NI_Welcome, &d->NI_PassengerTut, &d->NI_RobotTut, &d->NI_1stCrash, &d->NI_2ndCrash,
                  &d->NI_3ndCrash, &d->NI_4ndCrash, &d->NI_5ndCrash, &d->NI_NewHighScore,
                  &d->NI_2ndNewHighScore, &d->NI_3rdNewHighScore, &d->NI_4thNewHighScore, &d->NI_CaughtByCop})
                check(*t, "highway dialogs");
        }
        for (OpenWorldTutorial* d : engine.findObjectsOfType<OpenWorldTutorial>(true)) {
            for (auto* t : {&d->OWFirstOpen, &d->OWFirstPickup, &d->OWFirstDropOff, &d->OWFirstCrash})
                check(*t, "open-world dialogs");
        }
        for (AbilityUpgrader* p : engine.findObjectsOfType<AbilityUpgrader>(true)) {
            for (auto* t : {&p->S_Upgrade, &p->S_Maxed, &p->S_SpeedBoost, &p->S_NoPolice, &p->S_Shield,
                            &p->S_2xcoins, &p->S_NoAbility})
                check(*t, "garage ability panel");
        }
    }
}

}  // namespace
