// Terminal keys in, engine input out: the mapping as a table, then the actions fed to an engine
// and seen by the components in the frames that follow.
#include <gtest/gtest.h>

#include "app/TerminalInput.h"
#include "app/TerminalLabels.h"
#include "app/TerminalPause.h"
#include "app/TerminalView.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Pointer.h"
#include "platform/PointerEvents.h"
#include "support/RunTaxi.h"

namespace {

using K = TerminalEvent::Kind;
using A = TerminalAction::Kind;

TerminalAction tapOf(Key k) { return {A::TapKey, k, 0, ""}; }
TerminalAction swipeOf(int dir) { return {A::Swipe, Key::Left, dir, ""}; }
TerminalAction pressOf(std::string t) { return {A::Press, Key::Left, 0, std::move(t)}; }
TerminalAction only(A kind) { return {kind, Key::Left, 0, ""}; }

// The settings panel as the scene lists its own buttons, and the language panel over it.
const std::vector<std::string> kSettings{"Canvas/Settings/CloseSettings", "Canvas/Settings/ToggleShadowsFunc",
                                         "Canvas/Settings/Button_EnableObject_DeleteDataConfirm",
                                         "Canvas/Settings/Button_EnableObject_LanguageSelectPanel"};
const std::vector<std::string> kLanguages{
    "Canvas/LanguageSelectPanel/ChangeLocale_0", "Canvas/LanguageSelectPanel/ChangeLocale_1",
    "Canvas/LanguageSelectPanel/ChangeLocale_2",
    "Canvas/LanguageSelectPanel/Button_DisableObject_LanguageSelectPanel"};
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(TerminalInput, EachKeyMapsToItsAction) {
    TerminalInput::Context settings{joined(kSettings, kLanguages), false};
    TerminalInput::Context none{{}, false};
    TerminalInput::Context held{{}, true};
    TerminalInput::Context run{{"Canvas/AdditionalAbilities/AdditinalAbility_Horn"}, false, true, false};
    TerminalInput::Context paused{{}, false, false, true};
    TerminalInput::Context end{{"End/restart_button", "End/revived", "End/shop_button"}, false};
    struct Case {
        const char* what;
        TerminalEvent event;
        TerminalInput::Context context;
        std::vector<TerminalAction> expected;
    } cases[] = {
        {"left arrow", TerminalEvent::key(K::Left), none, {tapOf(Key::Left)}},
        {"right arrow", TerminalEvent::key(K::Right), none, {tapOf(Key::Right)}},
        {"escape off a run is the back key", TerminalEvent::key(K::Escape), none, {tapOf(Key::Escape)}},
        {"escape in a run pauses", TerminalEvent::key(K::Escape), run, {only(A::Pause)}},
        {"escape while paused resumes", TerminalEvent::key(K::Escape), paused, {only(A::Pause)}},
        {"p in a run pauses", TerminalEvent::character('p'), run, {only(A::Pause)}},
        {"P while paused resumes", TerminalEvent::character('P'), paused, {only(A::Pause)}},
        {"p off a run does nothing", TerminalEvent::character('p'), end, {}},
        {"a swipes left", TerminalEvent::character('a'), none, {swipeOf(-1)}},
        {"D swipes right", TerminalEvent::character('D'), none, {swipeOf(+1)}},
        {"space holds the brake", TerminalEvent::character(' '), none, {only(A::BrakeDown)}},
        {"space again releases it", TerminalEvent::character(' '), held, {only(A::BrakeUp)}},
        {"q quits", TerminalEvent::character('q'), none, {only(A::Quit)}},
        {"Q quits", TerminalEvent::character('Q'), none, {only(A::Quit)}},
        {"enter presses restart", TerminalEvent::key(K::Enter), end, {pressOf("End/restart_button")}},
        {"enter in a run never honks", TerminalEvent::key(K::Enter), run, {}},
        {"h honks",
         TerminalEvent::character('h'),
         run,
         {pressOf("Canvas/AdditionalAbilities/AdditinalAbility_Horn")}},
        {"1 is restart", TerminalEvent::character('1'), end, {pressOf("End/restart_button")}},
        {"2 is revive", TerminalEvent::character('2'), end, {pressOf("End/revived")}},
        {"4 is the garage", TerminalEvent::character('4'), end, {pressOf("End/shop_button")}},
        {"c claims the day's coins, whichever day's button it is",
         TerminalEvent::character('c'),
         {{"Rewards/GrantDailyCoinsReward_3"}, false},
         {pressOf("Rewards/GrantDailyCoinsReward_3")}},
        {"! chooses English", TerminalEvent::character('!'), settings, {pressOf(kLanguages[0])}},
        {"# chooses isiZulu", TerminalEvent::character('#'), settings, {pressOf(kLanguages[2])}},
        {"- switches the graphics", TerminalEvent::character('-'), settings, {pressOf(kSettings[1])}},
        {"$ asks to delete the saved data", TerminalEvent::character('$'), settings, {pressOf(kSettings[2])}},
        {"% is not pressed while its confirmation is closed", TerminalEvent::character('%'), settings, {}},
        {"a key whose control isn't shown does nothing", TerminalEvent::character('5'), end, {}},
        {"enter without buttons does nothing", TerminalEvent::key(K::Enter), none, {}},
        {"an unused letter does nothing", TerminalEvent::character('x'), none, {}},
        {"up arrow does nothing", TerminalEvent::key(K::Up), none, {}},
    };
    for (auto& c : cases) {
        TerminalInput input;
        EXPECT_EQ(input.map(c.event, c.context), c.expected) << c.what;
    }
}

// The home screen as the scene lists its buttons; the level panel's close joins them when it opens.
const std::vector<std::string> kHome{"Canvas/Settings/ToggleMusic",
                                     "MainCNV/LevelUIManager/toggleLevelUIDisplay", "MainCNV/Button_OpenRank",
                                     "Canvas/HomeScreen/play_button", "Canvas/HomeScreen/shop_button"};

TEST(TerminalInput, EachScreenHighlightsWhatCarriesTheGameOn) {
    TerminalInput input;
    input.syncButtons(kHome);
    EXPECT_EQ(input.highlighted(kHome), "Canvas/HomeScreen/play_button") << "not the level panel's toggle";

    // The game opens its daily reward over the home screen: Play keeps the highlight.
    std::vector<std::string> reward = kHome;
    reward.push_back("Canvas/Rewards/GrantDailyCoinsReward_0");
    input.syncButtons(reward);
    EXPECT_EQ(input.highlighted(reward), "Canvas/HomeScreen/play_button");
    // A dialog holds the game still: its close takes the highlight even from Play, and Play has
    // it back once the dialog is closed.
    std::vector<std::string> dialog = reward;
    dialog.push_back("Canvas/NarritiveInterface/CloseInterface");
    input.syncButtons(dialog);
    EXPECT_EQ(input.highlighted(dialog), "Canvas/NarritiveInterface/CloseInterface");
    input.syncButtons(kHome);
    EXPECT_EQ(input.highlighted(kHome), "Canvas/HomeScreen/play_button");

    // The player opens the level panel (8): its close takes the highlight, and every key keeps
    // its control.
    TerminalInput::Context home{kHome, false};
    EXPECT_EQ(input.map(TerminalEvent::character('8'), home), std::vector<TerminalAction>{pressOf(kHome[1])});
    std::vector<std::string> panel = kHome;
    panel.insert(panel.begin() + 2, "MainCNV/LevelUIManager/LevelUIDisplay/toggleLevelUIDisplay_Close");
    input.syncButtons(panel);
    EXPECT_EQ(input.highlighted(panel), panel[2]);
    TerminalInput::Context ctx{panel, false};
    EXPECT_EQ(input.map(TerminalEvent::character('1'), ctx), std::vector<TerminalAction>{pressOf(kHome[3])});
    EXPECT_EQ(input.map(TerminalEvent::character('4'), ctx), std::vector<TerminalAction>{pressOf(kHome[4])});

    // The run: only the horn is new, and it never takes the highlight; nor after the crash.
    std::vector<std::string> run{kHome[0], kHome[1], kHome[2],
                                 "Canvas/AdditionalAbilities/AdditinalAbility_Horn"};
    input.syncButtons(run);
    EXPECT_EQ(input.highlighted(run), "");
    input.syncButtons(run);
    EXPECT_EQ(input.highlighted(run), "");

    // The end screen: Restart, though Revive comes first in the scene.
    std::vector<std::string> end{kHome[0], "End/revived", "End/restart_button", "End/OpenWorld_button"};
    input.syncButtons(end);
    EXPECT_EQ(input.highlighted(end), "End/restart_button");
}

TEST(TerminalInput, TheLanguagePanelComesFirstAndClosingAPanelGivesTheHighlightBack) {
    // The first launch: the home screen, the daily reward, the welcome and the language panel at
    // once. The language comes first, then the welcome, then Play.
    std::vector<std::string> home = kHome;
    home.push_back("Canvas/DailyRewardPanel/GrantDailyCoinsReward_0");
    const std::string welcome = "Canvas/NarritiveInterface/CloseInterface";
    std::vector<std::string> launch = joined(joined(home, {welcome}), kLanguages);
    TerminalInput input;
    input.syncButtons(launch);
    EXPECT_EQ(input.highlighted(launch), kLanguages[0]);
    std::vector<std::string> afterLanguage = joined(home, {welcome});
    input.syncButtons(afterLanguage);
    EXPECT_EQ(input.highlighted(afterLanguage), welcome) << "the panel closed: the welcome is next";
    input.syncButtons(home);
    EXPECT_EQ(input.highlighted(home), "Canvas/HomeScreen/play_button");

    // The settings: z opens the language list over them, and closing it goes back to z.
    std::vector<std::string> settings = joined(home, kSettings);
    input.syncButtons(settings);
    TerminalInput::Context ctx{settings, false};
    EXPECT_EQ(input.map(TerminalEvent::character('z'), ctx),
              std::vector<TerminalAction>{pressOf(kSettings[3])});
    std::vector<std::string> languages = joined(settings, kLanguages);
    input.syncButtons(languages);
    EXPECT_EQ(input.highlighted(languages), kLanguages[0]);
    TerminalInput::Context open{languages, false};
    // The panel stays open after a choice: its close has the highlight, so Enter closes it.
    EXPECT_EQ(input.map(TerminalEvent::character('@'), open),
              std::vector<TerminalAction>{pressOf(kLanguages[1])});
    EXPECT_EQ(input.highlighted(languages), kLanguages[3]);
    EXPECT_EQ(input.map(TerminalEvent::key(K::Enter), open),
              std::vector<TerminalAction>{pressOf(kLanguages[3])});
    input.syncButtons(settings);
    EXPECT_EQ(input.highlighted(settings), kSettings[3]);

    // The wipe's confirmation opens on its way out, so Enter twice never wipes.
    std::vector<std::string> confirm = joined(settings, {"Canvas/Settings/DeleteDataConfirm/DeleteData",
                                                         "Canvas/Settings/DeleteDataConfirm/"
                                                         "Button_DisableObject_DeleteDataConfirm"});
    input.syncButtons(confirm);
    EXPECT_EQ(input.highlighted(confirm), confirm.back());
}

TEST(TerminalLabels, TheSettingsControlsHaveKeysOfTheirOwn) {
    const char* settings[] = {"ChangeLocale_0",
                              "ChangeLocale_1",
                              "ChangeLocale_2",
                              "Button_DisableObject_LanguageSelectPanel",
                              "Button_EnableObject_LanguageSelectPanel",
                              "ToggleShadowsFunc",
                              "LinkToIG",
                              "LinkToTikTok",
                              "LinkToPlaystore",
                              "LinktoMerchStore",
                              "LinktoZibbetGame",
                              "UsedZibbet",
                              "Button_EnableObject_DeleteDataConfirm",
                              "DeleteData",
                              "Button_DisableObject_DeleteDataConfirm",
                              "ButtonReloadScene"};
    for (const char* name : settings) {
        const TerminalLabels::Control* c = TerminalLabels::find(std::string("Canvas/Settings/") + name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_NE(c->key, 0) << name;
        EXPECT_NE(std::string(c->label), name) << "a player's word, not the object's name";
        int sharing = 0;
        for (const TerminalLabels::Control& other : TerminalLabels::controls())
            sharing += other.key == c->key;
        EXPECT_EQ(sharing, 1) << name << " shares its key " << c->key;
    }
    // No row takes a key the terminal gives to something else (p is the pause control's own).
    for (const TerminalLabels::Control& c : TerminalLabels::controls())
        for (char taken : {'a', 'd', 'q', 'w', 's', ' ', 'A', 'D', 'Q'}) EXPECT_NE(c.key, taken) << c.name;
    EXPECT_EQ(TerminalLabels::label("Canvas/LanguageSelectPanel/ChangeLocale_1"), "Afrikaans");
    EXPECT_EQ(TerminalLabels::text("Canvas/Settings/QualityText"), "Graphics");
    EXPECT_EQ(TerminalLabels::text("Canvas/LanguageSelectPanel/ChangeLocale_1/LanguageName"), "")
        << "the language's name is its button's label already";
}

TEST(TerminalView, PanelOrderIsTheOrderOfTheKeys) {
    // Choices and a dialog's close first, then digits (0 after 9), letters, signs, no key last.
    std::vector<std::string> scene{"X/unknown_button", "S/ToggleShadowsFunc", "S/CloseSettings",
                                   "S/ToggleMusic",    "L/ChangeLocale_1",    "H/settings_button",
                                   "H/play_button",    "N/CloseInterface",    "S/LinkToIG"};
    std::vector<std::string> expected{"L/ChangeLocale_1",    "N/CloseInterface", "H/play_button",
                                      "H/settings_button",   "S/CloseSettings",  "S/ToggleMusic",
                                      "S/ToggleShadowsFunc", "S/LinkToIG",       "X/unknown_button"};
    EXPECT_EQ(TerminalView::panelOrder(scene), expected);
}

TEST(TerminalInput, TabMovesTheHighlightAndEnterPressesIt) {
    std::vector<std::string> buttons{"a", "b", "c"};
    TerminalInput input;
    TerminalInput::Context ctx{buttons, false};
    EXPECT_EQ(input.highlighted(buttons), "") << "nothing carries the game on";
    input.map(TerminalEvent::key(K::Tab), ctx);
    EXPECT_EQ(input.highlighted(buttons), "a") << "Tab from no highlight goes to the first";
    input.map(TerminalEvent::key(K::Tab), ctx);
    input.map(TerminalEvent::key(K::Tab), ctx);
    EXPECT_EQ(input.highlighted(buttons), "c");
    input.map(TerminalEvent::key(K::Tab), ctx);
    EXPECT_EQ(input.highlighted(buttons), "a") << "wraps round";
    input.map(TerminalEvent::key(K::BackTab), ctx);
    EXPECT_EQ(input.highlighted(buttons), "c");
    EXPECT_EQ(input.map(TerminalEvent::key(K::Enter), ctx), std::vector<TerminalAction>{pressOf("c")});
    TerminalInput fresh;
    fresh.map(TerminalEvent::key(K::BackTab), ctx);
    EXPECT_EQ(fresh.highlighted(buttons), "c") << "Shift-Tab from no highlight goes to the last";
    EXPECT_EQ(input.highlighted({}), "");
}

TEST(TerminalInput, AMouseDragSwipesAndAClickDoesNot) {
    TerminalInput input;
    TerminalInput::Context ctx;
    EXPECT_TRUE(input.map(TerminalEvent::mouse(K::MouseDown, 40), ctx).empty());
    EXPECT_EQ(input.map(TerminalEvent::mouse(K::MouseUp, 30), ctx), std::vector<TerminalAction>{swipeOf(-1)});
    input.map(TerminalEvent::mouse(K::MouseDown, 40), ctx);
    EXPECT_EQ(input.map(TerminalEvent::mouse(K::MouseUp, 45), ctx), std::vector<TerminalAction>{swipeOf(+1)});
    input.map(TerminalEvent::mouse(K::MouseDown, 40), ctx);
    EXPECT_TRUE(input.map(TerminalEvent::mouse(K::MouseUp, 41), ctx).empty()) << "a click";
    EXPECT_TRUE(input.map(TerminalEvent::mouse(K::MouseUp, 10), ctx).empty()) << "an up without a down";
}

// An engine with the brake pad and a button, counting what reaches them.
struct InputFixture {
    Engine engine;
    Object& pad;
    int downs = 0, ups = 0, clicks = 0;
    TerminalInput input;
    InputFixture() : pad(engine.createObject("breakButton")) {
        auto& events = pad.addComponent<PointerEvents>();
        events.onDown.addListener([this] { ++downs; });
        events.onUp.addListener([this] { ++ups; });
        auto& b = engine.createObject("restart_button").addComponent<Button>();
        b.onClick.addListener([this] { ++clicks; });
        frame();
    }
    void frame() { engine.frame(1.0 / 30); }
    // What the play loop does with one key: read the scene, map, apply.
    std::string key(TerminalEvent e) {
        Object* p = engine.find(TerminalInput::brakeControl, true);
        TerminalInput::Context ctx{{"restart_button"}, p && engine.input().pointer().isHeld(*p)};
        std::string why;
        for (auto& a : input.map(e, ctx))
            if (std::string w = TerminalInput::apply(engine, a); !w.empty()) why = w;
        return why;
    }
};

TEST(TerminalInput, SpaceTwiceIsPointerDownThenUpOnTheBrake) {
    InputFixture f;
    EXPECT_EQ(f.key(TerminalEvent::character(' ')), "");
    EXPECT_TRUE(f.engine.input().pointer().isHeld(f.pad));
    f.frame();
    EXPECT_EQ(f.downs, 1);
    EXPECT_EQ(f.ups, 0);
    EXPECT_EQ(f.key(TerminalEvent::character(' ')), "");
    EXPECT_FALSE(f.engine.input().pointer().isHeld(f.pad));
    f.frame();
    EXPECT_EQ(f.downs, 1);
    EXPECT_EQ(f.ups, 1);

    // The game hides the pad while it is held (the brake released by the game): the hold is
    // dropped, so the next Space is a new press, refused while the pad is hidden.
    f.key(TerminalEvent::character(' '));
    f.frame();
    f.pad.setActive(false);
    f.frame();
    EXPECT_EQ(f.key(TerminalEvent::character(' ')), "the brake is not on screen now");
    f.frame();
    EXPECT_EQ(f.downs, 2);
    EXPECT_EQ(f.ups, 1);
}

TEST(TerminalInput, ArrowsTapKeysAndLettersSwipe) {
    InputFixture f;
    f.key(TerminalEvent::key(K::Left));
    f.frame();
    EXPECT_TRUE(f.engine.input().getKeyDown(Key::Left));
    f.frame();
    EXPECT_TRUE(f.engine.input().getKeyUp(Key::Left));
    EXPECT_FALSE(f.engine.input().getKey(Key::Left));

    f.key(TerminalEvent::key(K::Escape));
    f.frame();
    EXPECT_TRUE(f.engine.input().getKeyDown(Key::Escape));
    f.frame();

    // A swipe is one finger over three frames: began, moved, ended, 100 pixels in all.
    f.key(TerminalEvent::character('d'));
    std::vector<TouchPhase> phases;
    float x0 = 0, x1 = 0;
    for (int i = 0; i < 3; ++i) {
        f.frame();
        ASSERT_EQ(f.engine.input().touchCount(), 1) << "frame " << i;
        Touch t = f.engine.input().getTouch(0);
        phases.push_back(t.phase);
        if (i == 0) x0 = t.position.x;
        x1 = t.position.x;
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_FLOAT_EQ(x1 - x0, 100);
    f.frame();
    EXPECT_EQ(f.engine.input().touchCount(), 0);

    EXPECT_EQ(f.key(TerminalEvent::key(K::Enter)), "");
    f.frame();
    EXPECT_EQ(f.clicks, 1);
}

TEST(TerminalPause, OwnPauseStopsTimeAndGivesItBack) {
    Engine engine;
    engine.setTimeScale(0.5f);
    TerminalPause pause;
    EXPECT_FALSE(pause.paused(engine));
    EXPECT_EQ(pause.toggle(engine), "");
    EXPECT_TRUE(pause.paused(engine));
    EXPECT_EQ(engine.time().timeScale, 0);
    engine.frame(1.0 / 30);
    EXPECT_EQ(engine.time().time, 0) << "no game time passes while paused";
    EXPECT_EQ(pause.toggle(engine), "");
    EXPECT_EQ(engine.time().timeScale, 0.5f);

    pause.hold(engine);  // the terminal became too small
    pause.hold(engine);
    EXPECT_EQ(engine.time().timeScale, 0);
    pause.toggle(engine);
    EXPECT_EQ(engine.time().timeScale, 0.5f) << "holding twice is one pause";

    // The game set the time scale itself (a restart): the own pause is gone.
    pause.hold(engine);
    engine.setTimeScale(1);
    pause.follow(engine);
    EXPECT_FALSE(pause.paused(engine));

    // The game froze time (a dialog) with no pause control to press: not a pause, and said, not
    // undone.
    engine.setTimeScale(0);
    EXPECT_FALSE(pause.paused(engine));
    EXPECT_EQ(pause.toggle(engine), "the game holds the run still now");
    EXPECT_EQ(engine.time().timeScale, 0);

    // The game's own pause says so in its state.
    struct GamePause : Component {
        void writeState(StateWriter& w) const override { w.field("paused", true); }
    };
    engine.createObject("PauseSystem").addComponent<GamePause>();
    EXPECT_TRUE(pause.paused(engine));
}

TEST(TerminalPause, TheGamesPauseControlIsPressedWhenShown) {
    Engine engine;
    int clicks = 0;
    Object& control = engine.createObject(TerminalPause::gameControl);
    control.addComponent<Button>().onClick.addListener([&] { ++clicks; });
    engine.frame(1.0 / 30);
    TerminalPause pause;
    EXPECT_EQ(pause.toggle(engine), "");
    engine.frame(1.0 / 30);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(engine.time().timeScale, 1) << "the game's control decides, not the terminal";

    control.setActive(false);  // hidden (the home screen): the terminal's own pause instead
    EXPECT_EQ(pause.toggle(engine), "");
    EXPECT_EQ(engine.time().timeScale, 0);
}

TEST(TerminalInput, PlayWithoutATerminalIsAClearError) {
    TempDir dir;
    TaxiRun run = runTaxi({"play", "--store", dir.file("p.db"), "--seed", "1"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("taxi play: needs a terminal"), std::string::npos) << run.err;
    TaxiRun script = runTaxi({"play", "--script", "-"});
    EXPECT_EQ(script.exitCode, 2);
    EXPECT_NE(script.err.find("--script"), std::string::npos) << script.err;
}

}  // namespace
