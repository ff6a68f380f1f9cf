// The highway's tutorial dialogs: the welcome at the first frame, the once-only tutorials, the
// crash and new-best sequences with their counters, the language, and the frozen time.
#include <gtest/gtest.h>

#include <string>

#include "highway/NarritiveSystem.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace {

// Calls the dialog handlers directly and checks three results: the text and portrait shown, the
// numbers left in the engine's store, and the time scale. The fixture fills the store before it
// builds the scene, then runs one frame, in which the welcome is shown or passed over. Tests that
// change a stored value afterwards rely on the handlers reading the store at each call. An open
// dialog holds the time scale at 0 and closing sets it to 1, so the scale also tells whether a
// dialog has opened.
constexpr double kFrame = 1.0 / 30;

// Gives each text its own short word, so a failed comparison names the dialog that was shown by
// mistake.
struct DialogFixture {
    Engine engine;
    NarritiveSystem* dialogs = nullptr;
    Object* panel = nullptr;
    Text* text = nullptr;
    Image* portrait = nullptr;

    // `welcomeShown`: "NI_Welcome" already 1, as on every start after the first.
    explicit DialogFixture(bool welcomeShown = true, int localeKey = 0) {
        // Must be stored before the frame at the end of the constructor, because that frame
        // decides about the welcome.
        if (welcomeShown) engine.store().setInt("NI_Welcome", 1);
        engine.store().setInt("LocaleKey", localeKey);
        engine.building([&] {
            panel = &engine.createObject("NarritiveInterface");
            // Hidden from the start, so a visible panel means that a handler has opened it.
            panel->setActive(false);
            text = &engine.createObject("DialougeText", panel).addComponent<Text>();
            portrait = &engine.createObject("PromptImage", panel).addComponent<Image>();
            auto& n = engine.createObject("Narritive").addComponent<NarritiveSystem>();
            n.NarritiveInterface = panel;
            n.DialougeText = text;
            n.PromptImage = portrait;
            // The position in the pair is the stored LocaleKey: 0 picks "welcome", 1 picks
            // "welkom".
            n.NI_Welcome = {"welcome", "welkom"};
            n.NI_PassengerTut = {"passenger", "passasier"};
            n.NI_RobotTut = {"robot", "robot-af"};
            n.NI_1stCrash = {"crash1", "af-crash1"};
            n.NI_2ndCrash = {"crash2", "af-crash2"};
            n.NI_3ndCrash = {"crash3", "af-crash3"};
            n.NI_4ndCrash = {"crash4", "af-crash4"};
            n.NI_5ndCrash = {"crash5", "af-crash5"};
            n.NI_NewHighScore = {"best1", "af-best1"};
            n.NI_2ndNewHighScore = {"best2", "af-best2"};
            n.NI_3rdNewHighScore = {"best3", "af-best3"};
            n.NI_4thNewHighScore = {"best4", "af-best4"};
            n.NI_CaughtByCop = {"caught", "af-caught"};
            // The last three are plain strings and read the same in every language.
            n.NI_SteerringWheelTut = "wheel";
            n.NI_CrashWithCop = "copcrash";
            n.NI_InfiniteTut = "infinite";
            dialogs = &n;
        });
        engine.frame(kFrame);
    }
    // What is shown: "text/portrait", or "none" with the panel hidden.
    std::string shown() const {
        // The panel is checked first, because the text and portrait may still hold the last dialog
        // after closing.
        return panel->activeSelf() ? text->text + "/" + portrait->sprite : std::string("none");
    }
    float scale() const { return engine.time().timeScale; }
    int stored(const char* key) { return engine.store().getInt(key); }
    void close() { dialogs->CloseInterface(); }
};

TEST(Dialogs, WelcomeOnTheFirstStartOnlyWithTimeFrozen) {
    DialogFixture first(false);
    EXPECT_EQ(first.shown(), "welcome/TaxiBoss");
    EXPECT_EQ(first.scale(), 0);
    // The flag is already written while the dialog is open, so closing it isn't needed for the
    // welcome to count as shown.
    EXPECT_EQ(first.stored("NI_Welcome"), 1);
    const double t = first.engine.time().time;
    // Two seconds' worth of frames; with the scale at 0 they must add nothing to the game time.
    for (int i = 0; i < 60; ++i) first.engine.frame(kFrame);
    EXPECT_EQ(first.engine.time().time, t) << "game time stands still behind the dialog";
    first.close();
    EXPECT_EQ(first.shown(), "none");
    EXPECT_EQ(first.scale(), 1);

    DialogFixture later(true);
    EXPECT_EQ(later.shown(), "none");
    EXPECT_EQ(later.scale(), 1);
}

// After the first language choice the welcome is shown again in the new language; no flag.
TEST(Dialogs, ChangeWelcomeMessageReadsTheNewLanguageAndNoFlag) {
    // Starts as a first run, so the welcome has already been shown in language 0 and its flag is
    // 1. The handler must show it again in spite of that flag.
    DialogFixture f(false);
    f.close();
    f.engine.store().setInt("LocaleKey", 1);
    f.dialogs->ChangeWelcomeMessage();
    EXPECT_EQ(f.shown(), "welkom/TaxiBoss");
    EXPECT_EQ(f.scale(), 0);
    // Set back to 0 because the flag was 1 already, and a handler that wrote 1 again would go
    // unnoticed.
    f.engine.store().setInt("NI_Welcome", 0);
    f.dialogs->ChangeWelcomeMessage();
    EXPECT_EQ(f.stored("NI_Welcome"), 0) << "never writes the flag";
}

TEST(Dialogs, OnceOnlyTutorials) {
    // The keys are spelled as they are stored and don't always match the handler or the text
    // field, as with "NI_EnterRobot" and NI_RobotTut. A changed key would make a tutorial appear
    // again for players who have already seen it.
    struct Case {
        const char* key;
        void (NarritiveSystem::*handler)();
        const char* shown;
    } cases[] = {
        {"NI_PassengerTut", &NarritiveSystem::NI_PassengerTutFunction, "passenger/TaxiBoss"},
        {"NI_EnterRobot", &NarritiveSystem::NI_EnterRobotEvent, "robot/Police"},
        {"NI_InfiniteTut", &NarritiveSystem::NI_SwitchedToInfinteHigway, "infinite/TaxiBoss"},
        {"NI_SteeringWheeltut", &NarritiveSystem::NI_OpenSteeringwheel, "wheel/TaxiBoss"},
    };
    for (auto c : cases) {
        DialogFixture f;
        (f.dialogs->*c.handler)();
        EXPECT_EQ(f.shown(), c.shown) << c.key;
        EXPECT_EQ(f.scale(), 0) << c.key;
        EXPECT_EQ(f.stored(c.key), 1) << c.key;
        // Closed before the second call, so that "none" and a scale of 1 can only mean that the
        // handler did nothing.
        f.close();
        (f.dialogs->*c.handler)();
        EXPECT_EQ(f.shown(), "none") << c.key << " shows once";
        EXPECT_EQ(f.scale(), 1) << c.key;
    }
}

TEST(Dialogs, PoliceDialogsShowEveryTimeAndStoreNothing) {
    DialogFixture f(true, 1);
    // Counted after the fixture has stored its own keys, so a larger number at the end can only
    // come from the police handlers.
    const size_t keys = f.engine.store().entries().size();
    for (int i = 0; i < 3; ++i) {
        f.dialogs->NI_CaughtAtRobot();
        EXPECT_EQ(f.shown(), "af-caught/Police");
        f.close();
        f.dialogs->NI_CrashWithCopChase();
        EXPECT_EQ(f.shown(), "copcrash/Police") << "a one-language text";
        f.close();
    }
    EXPECT_EQ(f.engine.store().entries().size(), keys);
}

TEST(Dialogs, CrashSequenceByItsCounter) {
    // The stored number is the count of crash dialogs already shown and picks the next one: 2
    // shows "crash3" and becomes 3. From 5 on nothing is shown and the number is left alone, so 9
    // stays 9 and isn't brought back to 5.
    struct Case {
        int stored;
        const char* shown;
        int after;
    } cases[] = {{0, "crash1/ShopOwner", 1},
                 {1, "crash2/TaxiBoss", 2},
                 {2, "crash3/ShopOwner", 3},
                 {3, "crash4/ShopOwner", 4},
                 {4, "crash5/ShopOwner", 5},
                 {5, "none", 5},
                 {9, "none", 9}};
    for (auto c : cases) {
        DialogFixture f;
        f.engine.store().setInt("NI_1stCrash", c.stored);
        f.dialogs->NI_Crashed();
        EXPECT_EQ(f.shown(), c.shown) << c.stored;
        EXPECT_EQ(f.stored("NI_1stCrash"), c.after) << c.stored;
        // The counter moves exactly when a dialog opens, so an unchanged one means that time runs
        // on: 5 to 5 expects 1, 0 to 1 expects 0.
        EXPECT_EQ(f.scale(), c.after == c.stored ? 1 : 0) << c.stored;
    }
}

// The first new best of an installation tells the crash story's next step instead; the
// new-best texts begin with the second.
TEST(Dialogs, NewBestSequenceByItsCounter) {
    // With newHigh at 0 both counters may move: {0, 2} shows "crash3" and leaves 1 and 3. {0, 5}
    // shows nothing, since the crash story is over, yet newHigh still becomes 1, so the next best
    // starts with "best1". From 1 on the crash counter must keep its value, and at 5 the new-best
    // texts are used up.
    struct Case {
        int newHigh, crashes;
        const char* shown;
        int newHighAfter, crashesAfter;
    } cases[] = {
        {0, 0, "crash1/ShopOwner", 1, 1},
        {0, 2, "crash3/ShopOwner", 1, 3},
        {0, 5, "none", 1, 5},
        {1, 1, "best1/TaxiBoss", 2, 1},
        {2, 1, "best2/TaxiBoss", 3, 1},
        {3, 1, "best3/TaxiBoss", 4, 1},
        {4, 1, "best4/TaxiBoss", 5, 1},
        {5, 1, "none", 5, 1},
    };
    for (auto c : cases) {
        DialogFixture f;
        f.engine.store().setInt("NI_NewHigh", c.newHigh);
        f.engine.store().setInt("NI_1stCrash", c.crashes);
        f.dialogs->AchivedNewHighScore();
        EXPECT_EQ(f.shown(), c.shown) << c.newHigh << "/" << c.crashes;
        EXPECT_EQ(f.stored("NI_NewHigh"), c.newHighAfter) << c.newHigh << "/" << c.crashes;
        EXPECT_EQ(f.stored("NI_1stCrash"), c.crashesAfter) << c.newHigh << "/" << c.crashes;
    }
}

// The language is read when a handler runs; an index outside an array reads its first entry.
TEST(Dialogs, LanguageAtEachHandlerAndOutOfRangeReadsTheFirst) {
    // The arrays have two entries, so 2 and -3 both lie outside and give the text of language 0.
    struct Case {
        int localeKey;
        const char* shown;
    } cases[] = {{0, "passenger/TaxiBoss"},
                 {1, "passasier/TaxiBoss"},
                 {2, "passenger/TaxiBoss"},
                 {-3, "passenger/TaxiBoss"}};
    for (auto c : cases) {
        DialogFixture f(true, 0);
        // Changed after the first frame, which ran with language 0; a language kept from the start
        // would fail the case with key 1.
        f.engine.store().setInt("LocaleKey", c.localeKey);
        f.dialogs->NI_PassengerTutFunction();
        EXPECT_EQ(f.shown(), c.shown) << c.localeKey;
    }
}

// Kept as designed: the close control always resumes time, also over a pause.
TEST(Dialogs, OpeningReplacesAndClosingAlwaysResumes) {
    DialogFixture f;
    f.dialogs->NI_CaughtAtRobot();
    // Opened over the first dialog without closing it. Nothing is queued: the new text takes its
    // place, and one close ends both.
    f.dialogs->NI_CrashWithCopChase();
    EXPECT_EQ(f.shown(), "copcrash/Police");
    f.close();
    f.engine.setTimeScale(0);  // paused by something else
    // The panel is already hidden here, and closing still sets the scale from 0 to 1.
    f.close();
    EXPECT_EQ(f.scale(), 1);
}

TEST(Dialogs, ModeControlStoresItsPointerOnly) {
    DialogFixture f;
    f.dialogs->NI_selectgamemode();
    // The stored 1 is the only effect: no panel opens and time isn't frozen.
    EXPECT_EQ(f.stored("NI_GameModePointer"), 1);
    EXPECT_EQ(f.shown(), "none");
    EXPECT_EQ(f.scale(), 1);
}

TEST(Dialogs, StateFieldIsTheTextShown) {
    DialogFixture f;
    // Uses a new writer for each call, so the first field is from the current state and not from
    // an earlier one. The field holds the text alone, without the portrait that shown() adds.
    auto dialog = [&] {
        StateWriter w;
        f.dialogs->writeState(w);
        return w.fields().at(0).first + "=" + w.fields().at(0).second;
    };
    EXPECT_EQ(dialog(), "dialog=none");
    f.dialogs->NI_CrashWithCopChase();
    EXPECT_EQ(dialog(), "dialog=copcrash");
    f.close();
    EXPECT_EQ(dialog(), "dialog=none");
}

}  // namespace
