// The end of an open-world drive and the first-time dialogs in the scene as built: the crash
// with and without its dialog, two hits at once, the cone that pays once, restart, the kill
// ditch, the dialogs once per store in the language of the first frame, the menu, the cameras,
// the display car and the screen turn.
#include <gtest/gtest.h>

#include "openworld/OpenWorldCamToggle.h"
#include "openworld/OpenWorldDropOff.h"
#include "openworld/OpenWorldGameOver.h"
#include "openworld/OpenWorldPassenger.h"
#include "platform/Camera.h"
#include "platform/RenderState.h"
#include "shell/PlayerLevelSystem.h"
#include "support/OpenWorldFixture.h"

namespace {

using World = OpenWorldFixture;

// In front of "Wall_End": the left half meets the wall alone, the middle the wall and the barrier.
constexpr float kAtWall = 388, kLeftHalf = -3;

std::vector<std::pair<std::string, int>> seen(bool crashDialogSeen) {
    return {{"NI_OWFirstOpen", 1}, {"NI_OWFirstCrash", crashDialogSeen ? 1 : 0}};
}

}  // namespace

TEST(OpenWorldGameOver, ACrashFreezesTheGameOverScreenHalfASecondLaterWithOrWithoutTheFirstDialog) {
    for (bool dialogSeen : {false, true}) {
        SCOPED_TRACE(dialogSeen ? "dialog seen before" : "first crash of all");
        World w(seen(dialogSeen));
        w.carAt(kLeftHalf, kAtWall);
        w.frames(1);
        EXPECT_EQ(w.sounds("Crash"), 1u);
        // The first crash's dialog opens at once and leaves time running.
        EXPECT_EQ(w.dialog(), dialogSeen ? "none" : "Careful! You crashed.");
        EXPECT_EQ(w.pref("NI_OWFirstCrash"), 1);
        EXPECT_EQ(w.timeScale(), 1);
        w.seconds(0.4);
        EXPECT_FALSE(w.shown("GameOverUI"));
        w.seconds(0.2);
        EXPECT_EQ(w.timeScale(), 0);
        EXPECT_TRUE(w.shown("GameOverUI"));
        EXPECT_TRUE(w.shown("GreyscaleEffect"));
        EXPECT_FALSE(w.shown("PlayerCar/CarAudio"));
        EXPECT_TRUE(w.shown("PlayerCar")) << "the car stays where it crashed";
        EXPECT_EQ(w.sounds("Crash"), 1u) << "the car pressed against the wall is one hit";
        if (dialogSeen) continue;
        // Closing the dialog lets time run behind the panel: the drive goes on.
        w.press("CloseInterface");
        w.frames(1);
        EXPECT_EQ(w.timeScale(), 1);
        EXPECT_TRUE(w.shown("GameOverUI"));
        EXPECT_EQ(w.dialog(), "none");
        const double before = w.engine.time().time;
        w.seconds(1);
        EXPECT_GT(w.engine.time().time, before + 0.9);
    }
}

TEST(OpenWorldGameOver, TwoHitsSetUpTwoEndsAndTheSecondFreezesTimeAgainOnceItRuns) {
    // Two obstructions in one step: two sounds, one dialog, and both Ends come due together.
    {
        World w(seen(false));
        w.carAt(0, kAtWall);
        w.frames(1);
        EXPECT_EQ(w.sounds("Crash"), 2u);
        EXPECT_EQ(w.dialog(), "Careful! You crashed.");
        w.seconds(0.6);
        EXPECT_EQ(w.timeScale(), 0);
        EXPECT_FALSE(OpenWorldGameOver::OWGOInstance->isInvoking("End"));
    }
    // Hits 0.3 s apart: the first End freezes time with the second still pending; closing the
    // dialog lets it come due, and it freezes time again with the same screen.
    World w(seen(false));
    auto& gameOver = *OpenWorldGameOver::OWGOInstance;
    gameOver.GameOver();
    w.seconds(0.3);
    gameOver.GameOver();
    w.seconds(0.3);
    EXPECT_EQ(w.timeScale(), 0);
    EXPECT_TRUE(gameOver.isInvoking("End"));
    w.at<Component>("OpenWorldTutorial").call("CloseInterface");
    EXPECT_EQ(w.timeScale(), 1);
    w.seconds(0.3);
    EXPECT_EQ(w.timeScale(), 0);
    EXPECT_FALSE(gameOver.isInvoking("End"));
    EXPECT_TRUE(w.shown("GameOverUI") && w.shown("GreyscaleEffect"));
    EXPECT_EQ(w.sounds("Crash"), 2u);
}

TEST(OpenWorldGameOver, RestartReloadsWithTimeRunningAndKeepsWhatWasStored) {
    World w(seen(false));
    w.carAt(kLeftHalf, kAtWall);
    w.seconds(0.6);
    ASSERT_TRUE(w.shown("GameOverUI"));
    w.press("RestartScene");
    w.frames(2);
    EXPECT_EQ(w.timeScale(), 1);
    EXPECT_FALSE(w.shown("GameOverUI"));
    EXPECT_TRUE(w.shown("PlayerCar/CarAudio"));
    EXPECT_EQ(w.object("PlayerCar").transform().position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(w.dialog(), "none");
    EXPECT_EQ(w.pref("NI_OWFirstCrash"), 1);
    // The new scene's controller is the registered one; the old one went with its scene.
    EXPECT_EQ(OpenWorldGameOver::OWGOInstance.get(), &w.at<OpenWorldGameOver>("OpenWorldGameOver"));
}

TEST(OpenWorldCrashDetection, AConeHitTwicePaysOneExperiencePointAndOneBoardHit) {
    World w({{"NI_OWFirstOpen", 1}, {"OWMissionSet", 1}});  // set 1 counts cones and lamps
    Object& cone = w.object("Cone_1");
    for (int pass = 0; pass < 2; ++pass) {
        w.carAt(0, 190);
        w.frames(2);
        w.carAt(0, 205);
        w.frames(2);
    }
    EXPECT_TRUE(cone.compareTag("Pothole"));
    EXPECT_EQ(w.pref("CurrentXP"), 1);
    EXPECT_EQ(w.pref("OWMHitObj"), 1);
    EXPECT_EQ(w.at<Text>("XPProgression").text, "1/20") << "the level panel refreshed";
    EXPECT_EQ(w.timeScale(), 1) << "a cone is no crash";
    EXPECT_EQ(w.sounds("Crash"), 0u);
}

TEST(OpenWorldKillDitch, TheCarRunningIntoItReloadsTheOpenWorldWithTheTimeScaleUnchanged) {
    World w(seen(true));
    w.engine.setTimeScale(0.5f);
    Handle<Object> oldCar(w.object("PlayerCar"));
    w.carAt(6.5f, 110);  // its right side half a unit over the ditch's edge
    for (int i = 0; i < 10 && oldCar; ++i) w.frames(1);
    EXPECT_FALSE(oldCar) << "the car went with the reload";
    w.frames(1);
    EXPECT_EQ(w.engine.scene().name(), "OpenWorldTest");
    EXPECT_EQ(w.object("PlayerCar").transform().position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(w.timeScale(), 0.5f);
    EXPECT_EQ(w.engine.recordLog().count("error"), 0u);
}

TEST(OpenWorldTutorial, EachFirstTimeDialogShowsOnceAcrossLoads) {
    struct Case {
        const char* key;
        const char* text;
        float timeScale;
        void (*provoke)(World&);  // nullptr: the scene's first frame opens it
    } cases[] = {
        {"NI_OWFirstOpen", "Welcome to the city!", 1, nullptr},
        {"NI_OWFirstPickUp", "Stop in the zone to pick up.", 0,
         [](World& w) {
             w.carAt(0, 70);
             w.frames(1);
         }},
        {"NI_OWFirstDropOff", "Stop in the zone to drop off.", 0,
         [](World& w) {
             w.at<OpenWorldDropOff>("DropOff_1").ReactivatePassenger();
             w.carAt(0, 110);
             w.frames(1);
         }},
        {"NI_OWFirstCrash", "Careful! You crashed.", 1,
         [](World& w) {
             w.carAt(kLeftHalf, kAtWall);
             w.frames(1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        World w;  // a fresh store
        if (c.provoke) {
            w.press("CloseInterface");  // the welcome
            EXPECT_EQ(w.pref(c.key), 0);
            c.provoke(w);
        }
        EXPECT_EQ(w.dialog(), c.text);
        EXPECT_EQ(w.pref(c.key), 1);
        EXPECT_EQ(w.timeScale(), c.timeScale);
        w.press("CloseInterface");
        EXPECT_EQ(w.timeScale(), 1);
        EXPECT_EQ(w.dialog(), "none");
        // A new load, the same moment again: nothing opens.
        w.carAt(0, -20);
        w.frames(1);
        w.reload();
        if (c.provoke) c.provoke(w);
        EXPECT_EQ(w.dialog(), "none");
        EXPECT_EQ(w.timeScale(), 1);
    }
}

TEST(OpenWorldTutorial, SentencesComeInTheLanguageOfTheFirstFrame) {
    struct Case {
        int localeKey;
        const char* welcome;
    } cases[] = {{0, "Welcome to the city!"},
                 {1, "Welkom in die stad!"},
                 {2, "Siyakwamukela edolobheni!"},
                 {7, "Welcome to the city!"},
                 {-1, "Welcome to the city!"}};
    for (auto c : cases) {
        World w({{"LocaleKey", c.localeKey}});
        EXPECT_EQ(w.dialog(), c.welcome) << "LocaleKey " << c.localeKey;
        EXPECT_EQ(w.pref("LocaleKey"), c.localeKey) << "nothing written back";
    }
    // A language chosen during the visit reaches the dialogs at the next load.
    World w({{"NI_OWFirstOpen", 1}});
    w.engine.store().setInt("LocaleKey", 1);
    w.carAt(0, 70);
    w.frames(1);
    EXPECT_EQ(w.dialog(), "Stop in the zone to pick up.");
}

TEST(OpenWorldMenu, SettingsKeepTheTimeScaleAndTheWaysOutSetItToOne) {
    World w(seen(true));
    w.engine.setTimeScale(0);
    EXPECT_FALSE(w.shown("OWsettigns_ui_static") || w.shown("OWsettigns_ui_dynamic"));
    w.press("settings_button");
    EXPECT_TRUE(w.shown("OWsettigns_ui_static") && w.shown("OWsettigns_ui_dynamic"));
    w.press("Close_Settings");
    EXPECT_FALSE(w.shown("OWsettigns_ui_static") || w.shown("OWsettigns_ui_dynamic"));
    EXPECT_EQ(w.timeScale(), 0);
    for (const char* way : {"shop_button", "InfinteRunner_button"}) {
        World v(seen(true));
        v.engine.setTimeScale(0);
        v.press("settings_button");
        v.press(way);  // loaded at the end of the click's frame, before the scene's own first frame
        EXPECT_EQ(v.timeScale(), 1) << way;
        EXPECT_EQ(v.engine.scene().name(), std::string(way) == "shop_button" ? "Shop_Scene" : "Game_Scene");
    }
}

TEST(OpenWorldCamToggle, TheMainCameraIsOnFirstAndTheButtonSwapsThem) {
    World w(seen(true));
    auto& main = w.at<Camera>("MainCam");
    auto& cinema = w.at<Camera>("CinemaCam");
    EXPECT_TRUE(main.enabled());
    EXPECT_FALSE(cinema.enabled());
    EXPECT_EQ(Camera::main(w.engine), &main);
    w.press("TogggleCameras");
    EXPECT_FALSE(main.enabled());
    EXPECT_TRUE(cinema.enabled());
    EXPECT_EQ(Camera::main(w.engine), &cinema);
    w.press("TogggleCameras");
    EXPECT_TRUE(main.enabled());
    EXPECT_FALSE(cinema.enabled());
}

TEST(OpenWorldCarDisplay, AnOwnedCarLeavesTheStreetAtTheFirstFrame) {
    struct Case {
        const char* key;
        int value;
        bool stays;
    } cases[] = {
        {nullptr, 0, true}, {"Car03", 0, true}, {"Car03", 1, false}, {"Car03", 2, false}, {"Car04", 1, true}};
    for (auto c : cases) {
        std::vector<std::pair<std::string, int>> prefs;
        if (c.key) prefs.emplace_back(c.key, c.value);
        World w(prefs);
        EXPECT_EQ(w.engine.find("DisplayCar_3", true) != nullptr, c.stays)
            << (c.key ? c.key : "no key") << " = " << c.value;
    }
}

TEST(OpenWorldSceneRotate, APortraitScreenTurnsLandscapeLeftAndOthersStay) {
    struct Case {
        ScreenOrientation before, after;
    } cases[] = {
        {ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft},
        {ScreenOrientation::LandscapeRight, ScreenOrientation::LandscapeRight},
        {ScreenOrientation::PortraitUpsideDown, ScreenOrientation::PortraitUpsideDown},
    };
    for (auto c : cases) {
        Engine engine;
        engine.render().setOrientation(c.before);
        registerScenes(engine, GameConfig{});
        ASSERT_TRUE(engine.loadScene("OpenWorldTest"));
        engine.frame(1.0 / 30);
        EXPECT_EQ(engine.render().orientation(), c.after) << screenOrientationName(c.before);
        // The setting holds in the next scene.
        ASSERT_TRUE(engine.loadScene("Shop_Scene"));
        engine.frame(1.0 / 30);
        EXPECT_EQ(engine.render().orientation(), c.after);
    }
}

TEST(OpenWorldTutorial, TheFirstPickUpHoldsTheStopTimerUntilTheDialogCloses) {
    World w;
    w.press("CloseInterface");  // the welcome
    auto& pickUp = w.at<OpenWorldPassenger>("PickUp_1");
    w.carAt(0, 70);
    w.frames(1);
    ASSERT_EQ(w.dialog(), "Stop in the zone to pick up.");
    w.seconds(3);
    EXPECT_FALSE(pickUp.consumed);
    EXPECT_LT(pickUp.t, 0.05f) << "the timer stands still";
    w.press("CloseInterface");
    w.seconds(2.2);
    EXPECT_TRUE(pickUp.consumed) << "boarded once time ran for just over 2 s";
    EXPECT_EQ(w.pref("Main Amount"), 3);
}

TEST(OpenWorldGameOver, ASecondControllerInTheSceneRemovesItsOwnObject) {
    World w(seen(true));
    OpenWorldGameOver* live = OpenWorldGameOver::OWGOInstance.get();
    Object* copy = nullptr;
    w.engine.building([&] {
        copy = &w.engine.createObject("OpenWorldGameOver_Copy");
        copy->addComponent<OpenWorldGameOver>();
    });
    Handle<Object> gone(copy);
    w.frames(2);
    EXPECT_FALSE(gone);
    EXPECT_EQ(OpenWorldGameOver::OWGOInstance.get(), live);
}
