// The settings items: the language choice and its first-run state, the graphics mode, the outside
// links, the wipe and the promotion button.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/RenderState.h"
#include "platform/Text.h"
#include "shell/LanguageController.h"
#include "shell/ResetSavedData.h"
#include "shell/SettingsLinks.h"
#include "shell/ToggleShadows.h"
#include "shell/ZibbetGameUsed.h"

namespace {

constexpr double kFrame = 1.0 / 30;

void run(Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) engine.frame(kFrame);
}

// A scene with the language panel (hidden), the controller and a stand-in for the dialogs'
// welcome message that notes the "LocaleKey" it was shown in.
struct LanguageScene {
    Engine engine;
    Object* panel = nullptr;
    LanguageController* controller = nullptr;
    std::vector<int> welcomes;  // "LocaleKey" at each welcome

    // The store and the locale list are filled before the controller exists, so it starts as it
    // would on a launch with those values. The list order gives the positions used below: 0 is en,
    // 1 is af, 2 is zu. No frame is run here.
    explicit LanguageScene(std::map<std::string, int> stored = {}, bool withDialogs = true) {
        for (auto& [k, v] : stored) engine.store().setInt(k, v);
        engine.localization().setLocales({"en", "af", "zu"});
        engine.building([&] {
            panel = &engine.createObject("LanguageSelectPanel");
            // Hidden before the controller is made, so a panel found open later was opened by the
            // controller.
            panel->setActive(false);
            controller = &engine.createObject("LanguageController").addComponent<LanguageController>();
            controller->LanguageSelectPanel = panel;
            if (withDialogs)
                controller->_NS = [this] {
                    // Reading the key inside the callback checks the order of steps: the new key
                    // has to be saved before the welcome is shown. Returning true reports that the
                    // welcome was shown, which lets the first-run state move on to 2.
                    welcomes.push_back(engine.store().getInt("LocaleKey"));
                    return true;
                };
        });
    }
    // A missing key reads as -1. Tests that need to prove a key was not written ask hasKey
    // instead, since -1 can also be a stored value.
    int pref(const char* key) { return engine.store().getInt(key, -1); }
    std::string locale() { return engine.localization().selectedLocale(); }
};

// Follows the first-run state through its values: missing on a new install, 1 once the panel has
// been opened, 2 once the welcome has been shown.
TEST(LanguageController, FirstLaunchOpensThePanelAndTheFirstChoiceShowsTheWelcomeInIt) {
    LanguageScene s;
    // Two frames, because the localization system is ready at the end of the first; after them a
    // choice no longer has to wait.
    run(s.engine, 2);
    EXPECT_TRUE(s.panel->activeSelf());
    EXPECT_EQ(s.pref("Lang_FirstOpen"), 1);
    EXPECT_FALSE(s.engine.store().hasKey("LocaleKey"));
    EXPECT_EQ(s.locale(), "en") << "no language is set before the choice";
    EXPECT_TRUE(s.welcomes.empty());

    s.controller->ChangeLocale(2);
    EXPECT_EQ(s.locale(), "zu") << "the start-up is over: the change runs at once";
    EXPECT_EQ(s.pref("LocaleKey"), 2);
    EXPECT_EQ(s.welcomes, std::vector<int>{2}) << "the welcome reads the new key";
    EXPECT_EQ(s.pref("Lang_FirstOpen"), 2);
    EXPECT_FALSE(s.controller->changing());

    s.controller->ChangeLocale(1);
    EXPECT_EQ(s.locale(), "af");
    EXPECT_EQ(s.welcomes.size(), 1u) << "later choices only switch the language";
}

// Nothing calls ChangeLocale here: the controller applies the stored key by itself. In the first
// row the key is missing, so position 0 is used and saved, and state 1 brings the welcome and
// becomes 2. In the last row the key -1 is refused, so there is no welcome and the state stays 1.
TEST(LanguageController, LaterStartsApplyTheStoredLanguage) {
    struct Case {
        std::map<std::string, int> stored;
        const char* locale;
        int localeKey;
        std::vector<int> welcomes;
        int firstOpen;
        const char* why;
    } cases[] = {
        {{{"Lang_FirstOpen", 1}}, "en", 0, {0}, 2, "quit before the choice: position 0, and the welcome"},
        {{{"Lang_FirstOpen", 2}, {"LocaleKey", 1}}, "af", 1, {}, 2, "a later launch: no welcome"},
        {{{"Lang_FirstOpen", 7}, {"LocaleKey", 2}}, "zu", 2, {}, 7, "any value but 0 keeps the panel closed"},
        {{{"Lang_FirstOpen", 2}, {"LocaleKey", 5}}, "en", 5, {}, 2, "a key outside the list changes nothing"},
        {{{"Lang_FirstOpen", 1}, {"LocaleKey", -1}}, "en", -1, {}, 1, "nor does a negative one"},
    };
    for (auto& c : cases) {
        LanguageScene s(c.stored);
        // Enough frames for the localization to finish starting and for the waiting change to run,
        // so a locale that is still en was refused and not merely late.
        run(s.engine, 3);
        EXPECT_FALSE(s.panel->activeSelf()) << c.why;
        EXPECT_EQ(s.locale(), c.locale) << c.why;
        EXPECT_EQ(s.pref("LocaleKey"), c.localeKey) << c.why;
        EXPECT_EQ(s.welcomes, c.welcomes) << c.why;
        EXPECT_EQ(s.pref("Lang_FirstOpen"), c.firstOpen) << c.why;
        EXPECT_FALSE(s.controller->changing()) << c.why;
    }
}

// The localization system finishes starting at the end of the engine's first frame: a change
// asked for before then waits for it, and a second one meanwhile is dropped, not queued.
TEST(LanguageController, ASecondChoiceWhileTheLocalizationStartsIsDropped) {
    LanguageScene s;
    // Both calls come before any frame. The first one is waiting when the second arrives, so the
    // key 1 must win over the later 2.
    s.controller->ChangeLocale(1);
    s.controller->ChangeLocale(2);
    EXPECT_TRUE(s.controller->changing());
    EXPECT_FALSE(s.engine.store().hasKey("LocaleKey"));
    run(s.engine, 1);
    EXPECT_TRUE(s.controller->changing()) << "still waiting in its first frame";
    run(s.engine, 1);
    EXPECT_EQ(s.locale(), "af");
    EXPECT_EQ(s.pref("LocaleKey"), 1);
    EXPECT_FALSE(s.controller->changing());
    // A long stretch of further frames gives a queued second change time to show itself.
    run(s.engine, 30);
    EXPECT_EQ(s.pref("LocaleKey"), 1) << "the second press never runs";
    EXPECT_EQ(s.welcomes, std::vector<int>{1});
}

// Where no dialogs can show the welcome, the first-run state stays 1 for the next scene that has
// them; a wired welcome whose dialogs are gone counts as none.
TEST(LanguageController, WithoutDialogsTheFirstChoiceLeavesTheWelcomeForLater) {
    // Two ways of having no dialogs: the callback is not set at all, or it is set and returns
    // false. Both must switch and save the language yet hold the state at 1.
    for (bool wired : {false, true}) {
        LanguageScene s({}, false);
        if (wired) s.controller->_NS = [] { return false; };
        run(s.engine, 2);
        s.controller->ChangeLocale(1);
        EXPECT_EQ(s.locale(), "af");
        EXPECT_EQ(s.pref("LocaleKey"), 1);
        EXPECT_EQ(s.pref("Lang_FirstOpen"), 1) << (wired ? "dialogs gone" : "no dialogs");
    }
}

// The list has three entries, so 3 is the first index past its end. A refused choice must save
// nothing, keep the first-run state at 1 and not leave the controller marked as changing, which
// would block the next valid choice.
TEST(LanguageController, AnIndexOutsideTheListChangesNothing) {
    LanguageScene s;
    run(s.engine, 2);
    for (int bad : {3, -1, 1000}) {
        s.controller->ChangeLocale(bad);
        EXPECT_EQ(s.locale(), "en") << bad;
        EXPECT_FALSE(s.engine.store().hasKey("LocaleKey")) << bad;
        EXPECT_EQ(s.pref("Lang_FirstOpen"), 1) << bad;
        EXPECT_FALSE(s.controller->changing()) << bad;
    }
    EXPECT_TRUE(s.welcomes.empty());
    EXPECT_EQ(s.engine.recordLog().count("error"), 0u) << "and says nothing";
}

// A quality scene: the label, and optionally the sun, the volume and two effect objects.
struct QualityScene {
    Engine engine;
    Text* label = nullptr;
    Object* volume = nullptr;
    std::vector<Object*> effects;
    ToggleShadows* toggle = nullptr;

    // The last frame of the constructor is what applies the stored mode, so expectMode can be
    // called straight away. Without the sun and the volume those two pointers stay unset, and the
    // toggle has to cope with that.
    QualityScene(int stored, bool withSunAndVolume) {
        if (stored >= 0) engine.store().setInt("SavedQuality", stored);
        engine.building([&] {
            label = &engine.createObject("QualityText").addComponent<Text>();
            toggle = &engine.createObject("ToggleShadowsFunc").addComponent<ToggleShadows>();
            toggle->Text = label;
            if (withSunAndVolume) {
                toggle->Sun = &engine.createObject("Sun");
                volume = &engine.createObject("PPVolume");
                toggle->PPVolume = volume;
            }
            for (const char* name : {"Rain", "Sparks"}) {
                effects.push_back(&engine.createObject(name));
                toggle->ParticleSystems.push_back(effects.back());
            }
        });
        run(engine, 1);
    }
    // Checks each place the mode shows itself, so a switch that updates the label but forgets an
    // effect or the saved value fails.
    void expectMode(bool hd, bool withSunAndVolume, const std::string& why) {
        RenderState& r = engine.render();
        EXPECT_EQ(label->text, hd ? "HD" : "SD") << why;
        EXPECT_EQ(toggle->hd(), hd) << why;
        EXPECT_EQ(r.qualityLevel(), hd ? 2 : 0) << why;
        // The stored number runs against the quality level: HD is saved as 0 with level 2, SD as 1
        // with level 0. The fallback -1 matches neither, so a missing key fails the check.
        EXPECT_EQ(engine.store().getInt("SavedQuality", -1), hd ? 0 : 1) << why;
        for (Object* e : effects) EXPECT_EQ(e->activeSelf(), hd) << why << ": " << e->name();
        if (withSunAndVolume) {
            EXPECT_EQ(r.sunShadows(), hd ? ShadowMode::Hard : ShadowMode::None) << why;
            EXPECT_EQ(volume->activeSelf(), hd) << why;
            EXPECT_EQ(r.postProcessing(), hd) << why;
        } else {
            // Soft is a value neither mode sets, HD giving Hard and SD None, so finding it proves
            // that the shadows were left alone.
            EXPECT_EQ(r.sunShadows(), ShadowMode::Soft) << why << ": no sun, its shadows untouched";
            EXPECT_TRUE(r.postProcessing()) << why;
        }
    }
};

// Among the stored values 1 means SD, while 0, 2 and a missing key give HD. The first frame also
// rewrites the key, so a stored 2 is expected to read 0 afterwards.
TEST(ToggleShadows, TheStoredModeAtTheFirstFrameAndEachPressSwitches) {
    struct Case {
        int stored;  // -1: missing
        bool hd;
    } cases[] = {{-1, true}, {0, true}, {1, false}, {2, true}, {-5, true}};
    for (bool withSun : {true, false}) {
        for (auto c : cases) {
            QualityScene s(c.stored, withSun);
            std::string why = "stored " + std::to_string(c.stored) + (withSun ? "" : ", no sun or volume");
            s.expectMode(c.hd, withSun, why);
            // The first press goes by operation name and the second by a direct call, so both
            // routes are shown to do the same.
            ASSERT_TRUE(s.toggle->call("ToggleShadowsFunc"));
            s.expectMode(!c.hd, withSun, why + ", pressed once");
            s.toggle->ToggleShadowsFunc();
            s.expectMode(c.hd, withSun, why + ", pressed twice");
        }
    }
}

TEST(SettingsLinks, EachLinkOpensItsAddressAndNothingElse) {
    Engine engine;
    SettingsLinks* links = nullptr;
    engine.building([&] { links = &engine.createObject("SettingsLinks").addComponent<SettingsLinks>(); });
    run(engine, 1);
    struct Case {
        const char* operation;
        const char* address;
    } cases[] = {
        {"LinkToIG", SettingsLinks::IGAddress},
        {"LinkToTikTok", SettingsLinks::TikTokAddress},
        {"LinkToPlaystore", SettingsLinks::PlaystoreAddress},
        {"LinktoMerchStore", SettingsLinks::MerchStoreAddress},
        {"LinktoZibbetGame", SettingsLinks::ZibbetGameAddress},
    };
    // The loop compares each operation with its own constant, so two constants with the same
    // address would pass it. The set catches that by shrinking below five.
    std::set<std::string> addresses;
    for (auto c : cases) {
        // Clearing before each call makes the count of one mean that this operation opened its
        // page and did nothing else that is recorded.
        engine.recordLog().clear();
        ASSERT_TRUE(links->call(c.operation));
        ASSERT_EQ(engine.recordLog().records.size(), 1u) << c.operation;
        EXPECT_TRUE(engine.recordLog().has("open", c.address)) << c.operation;
        addresses.insert(c.address);
    }
    EXPECT_EQ(addresses.size(), 5u) << "five different pages";
}

// The keys cover all three value types and several features, so a wipe that handles only a fixed
// group of keys would leave something behind.
TEST(ResetSavedData, DeleteDataWipesEveryKeyAndReloadsNothing) {
    Engine engine;
    engine.store().setInt("Main Amount", 500);
    engine.store().setFloat("SavedVolume", 0.4f);
    engine.store().setString("ColourTopSave", "FF0000");
    engine.store().setInt("Lang_FirstOpen", 2);
    ResetSavedData* reset = nullptr;
    engine.building([&] { reset = &engine.createObject("DeleteData").addComponent<ResetSavedData>(); });
    run(engine, 1);
    ASSERT_TRUE(reset->call("DeleteData"));
    EXPECT_TRUE(engine.store().entries().empty());
    // One more frame gives a requested scene load time to happen before the log is checked for it.
    run(engine, 1);
    EXPECT_EQ(engine.recordLog().count("scene"), 0u);
}

TEST(ZibbetGameUsed, UsedOnceItNeverShowsAgainUntilAWipe) {
    // Builds the button in the given engine and runs its first frame, where the stored flag takes
    // effect. The engine owns the object, so the pointer is usable while that engine lives.
    auto scene = [](Engine& engine) {
        Object* button = nullptr;
        engine.building([&] {
            button = &engine.createObject("UsedZibbet");
            button->addComponent<ZibbetGameUsed>();
        });
        run(engine, 1);
        return button;
    };
    Engine first;
    Object* button = scene(first);
    EXPECT_TRUE(button->activeSelf());
    ASSERT_TRUE(button->getComponent<ZibbetGameUsed>()->call("UsedZibbet"));
    // No frame has run since the call, so the button must hide at once.
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(first.store().getInt("ZibbetLink"), 1);

    Engine later;
    later.store().setInt("ZibbetLink", 1);
    EXPECT_FALSE(scene(later)->activeSelf()) << "a later launch";
    Engine wiped;
    // The first engine covers a missing key; this one covers a key that is present with the value
    // 0. Both must show the button.
    wiped.store().setInt("ZibbetLink", 0);
    EXPECT_TRUE(scene(wiped)->activeSelf());
}

}  // namespace
