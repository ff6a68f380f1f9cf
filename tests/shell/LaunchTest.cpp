// Launch and scene loading: the loader, the app-services check, the black cover and the return
// button, on small scenes of their own.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/AppServices.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "shell/AppServicesInit.h"
#include "shell/LoadGameAsync.h"
#include "shell/LoadingScreen.h"
#include "shell/ReloadScene.h"

namespace {

// Thirty of these frames make a second, the factor runSeconds uses.
constexpr double kFrame = 1.0 / 30;

void run(Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) engine.frame(kFrame);
}

// Notes the time scale at its first frame.
class StartProbe : public Component {
public:
    // No test sets a negative time scale, so -1 means that the probe has not started.
    float timeScaleAtStart = -1;

protected:
    void onStart() override { timeScaleAtStart = engine().time().timeScale; }
};

// A build list of "Launch" (the loader) and "Game_Scene".
struct LaunchList {
    Engine engine;
    // Only registers the scenes; the builders run when a scene is loaded, so a test can set the
    // time scale first.
    LaunchList() {
        engine.addScene("Launch", [](Engine& e) { e.createObject("Loader").addComponent<LoadGameAsync>(); });
        engine.addScene("Game_Scene",
                        [](Engine& e) { e.createObject("Highway").addComponent<StartProbe>(); });
    }
};

TEST(LoadGameAsync, PollsEachFrameUntilTheHighwayReplacesTheLaunchScene) {
    for (float timeScale : {1.0f, 0.0f}) {
        LaunchList l;
        l.engine.setTimeScale(timeScale);
        ASSERT_TRUE(l.engine.loadScene("Launch"));
        // A handle and not a pointer, because the loader is destroyed with its scene in the second
        // frame and the test still asks about it afterwards.
        Handle<LoadGameAsync> loader(l.engine.findObjectOfType<LoadGameAsync>());
        run(l.engine, 1);
        EXPECT_EQ(l.engine.scene().name(), "Launch");
        ASSERT_TRUE(loader);
        // The first frame only starts the load, so no wait has been counted yet and the old scene
        // is still in place.
        EXPECT_EQ(loader->framesWaited(), 0);
        EXPECT_FALSE(loader->finished());
        run(l.engine, 1);
        EXPECT_EQ(l.engine.scene().name(), "Game_Scene") << "also while time is frozen: frames still run";
        EXPECT_FALSE(loader) << "the loader went with its scene";
        EXPECT_EQ(l.engine.time().timeScale, timeScale) << "the loader leaves the time scale";
        EXPECT_EQ(l.engine.recordLog().count("error"), 0u);
    }
}

// A loader whose load is already done when first tested.
class DoneLoader : public LoadGameAsync {
protected:
    // Replaces the one step that asks the engine for a scene. The routine gets an operation that
    // is complete before its first test, and as no scene is swapped, the loader stays alive to be
    // read.
    std::shared_ptr<AsyncOperation> startLoad() override {
        auto done = std::make_shared<AsyncOperation>();
        done->complete();
        return done;
    }
};

TEST(LoadGameAsync, ALoadAlreadyDoneEndsTheRoutineInTheSameFrame) {
    Engine engine;
    DoneLoader* loader = nullptr;
    engine.building([&] { loader = &engine.createObject("Loader").addComponent<DoneLoader>(); });
    run(engine, 1);
    EXPECT_TRUE(loader->finished());
    EXPECT_EQ(loader->framesWaited(), 0);

    // A build list without "Game_Scene": the engine says so once, and the loader waits for nothing.
    Engine bare;
    LoadGameAsync* plain = nullptr;
    bare.building([&] { plain = &bare.createObject("Loader").addComponent<LoadGameAsync>(); });
    run(bare, 3);
    // With no load to follow, the routine ends without counting as finished. One error after three
    // frames shows that it asked once and did not try again.
    EXPECT_FALSE(plain->finished());
    EXPECT_EQ(plain->framesWaited(), 0);
    EXPECT_EQ(bare.recordLog().count("error"), 1u);
}

TEST(AppServicesInit, EachOutcomeOfTheDependencyCheckIsOneLogLine) {
    struct Case {
        // An empty status stands for a check that ended without giving one, which has a log line
        // of its own.
        AppServices::CheckResult status;
        bool keepsApp;
        const char* line;
    } cases[] = {
        {DependencyStatus::Available, true, "App services dependencies are installed"},
        {DependencyStatus::UnavailableMissing, false,
         "Could not resolve all app services dependencies: UnavailableMissing"},
        {DependencyStatus::UnavailableUpdateRequired, false,
         "Could not resolve all app services dependencies: UnavailableUpdateRequired"},
        {DependencyStatus::UnavailableOther, false,
         "Could not resolve all app services dependencies: UnavailableOther"},
        {std::nullopt, false, "The app services dependency check failed without a status"},
    };
    for (auto& c : cases) {
        // Each outcome runs twice, the second time with the component destroyed between the
        // request and its answer.
        for (bool goneFirst : {false, true}) {
            Engine engine;
            engine.appServices().setDependencyStatus(c.status);
            Object* holder = nullptr;
            AppServicesInit* init = nullptr;
            engine.building([&] {
                holder = &engine.createObject("AppServicesInit");
                init = &holder->addComponent<AppServicesInit>();
            });
            Handle<AppServicesInit> h(init);
            run(engine, 1);
            EXPECT_TRUE(engine.recordLog().logLines().empty()) << "the result comes a frame later";
            // The request is already under way here. The log line must still appear, so reporting
            // the result cannot depend on the component being alive.
            if (goneFirst) engine.destroy(*holder);
            run(engine, 2);
            // Compares the whole log, so an extra line fails as much as a wrong one.
            EXPECT_EQ(engine.recordLog().logLines(), std::vector<std::string>{c.line})
                << c.line << (goneFirst ? " (component gone)" : "");
            // Once the holder is destroyed the handle is empty and must not be followed.
            if (!goneFirst) {
                EXPECT_EQ(h->app != nullptr, c.keepsApp) << c.line;
            }
        }
    }
}

// A scene holding the cover (with a child, which goes with it) after `warm` frames at `timeScale`.
struct CoverScene {
    Engine engine;
    Handle<Object> cover;
    Handle<Object> child;

    explicit CoverScene(float timeScale) {
        // Set before the scene is built, so the cover never sees a frame at another scale.
        engine.setTimeScale(timeScale);
        engine.building([&] {
            Object& o = engine.createObject("LoadingScreen");
            // Starts red, so the black checked later can only come from LoadingScreen.
            o.addComponent<Image>().color = Color::red();
            o.addComponent<LoadingScreen>();
            cover = &o;
            child = &engine.createObject("LoadingText", &o);
        });
    }
    // Takes seconds of frames, not of game time: at scale 0.5 they count half. It rounds because a
    // product just under a whole number would lose a frame if cut off.
    void runSeconds(double s) { run(engine, int(std::lround(s * 30))); }
};

TEST(LoadingScreen, BlackForTwoSecondsOfGameTimeThenGoneWithWhatIsUnderIt) {
    CoverScene s(1);
    run(s.engine, 1);
    ASSERT_TRUE(s.cover);
    const Color c = s.cover->getComponent<Image>()->color;
    EXPECT_EQ(c.r, 0);
    EXPECT_EQ(c.g, 0);
    EXPECT_EQ(c.b, 0);
    EXPECT_EQ(c.a, 1);
    // One frame has already run, so these 56 make 57, or 1.9 s. The next 6 make 63, or 2.1 s,
    // leaving three frames of room on each side of the 2 s limit.
    s.runSeconds(1.9 - 1.0 / 30);
    EXPECT_TRUE(s.cover) << "at 1.9 s";
    s.runSeconds(0.2);
    EXPECT_FALSE(s.cover) << "at 2.1 s";
    EXPECT_FALSE(s.child);
}

TEST(LoadingScreen, StaysWhileTimeIsFrozenAndCountsItsTwoSecondsOnceItRuns) {
    CoverScene s(0);
    // Three hundred frames that add no game time. The cover then needs its full two seconds, so
    // the wait cannot be measured in frames or real time.
    s.runSeconds(10);
    EXPECT_TRUE(s.cover) << "a scene that starts frozen keeps its cover";
    s.engine.setTimeScale(1);
    s.runSeconds(1.9);
    EXPECT_TRUE(s.cover);
    s.runSeconds(0.2);
    EXPECT_FALSE(s.cover);

    CoverScene half(0.5f);
    // 117 frames at half speed are 1.95 s of game time; the 6 that follow bring it to 2.05 s.
    half.runSeconds(3.9);
    EXPECT_TRUE(half.cover) << "scaled time: 1.95 s of game time";
    half.runSeconds(0.2);
    EXPECT_FALSE(half.cover);
}

TEST(ReloadScene, TheReturnButtonWhilePausedResumesTimeBeforeTheFirstSceneLoads) {
    Engine engine;
    // Registered ahead of the shop, which makes it the first scene in the list and so the one the
    // button returns to.
    engine.addScene("Launch", [](Engine& e) { e.createObject("First").addComponent<StartProbe>(); });
    engine.addScene("Shop_Scene",
                    [](Engine& e) { e.createObject("ButtonReloadScene").addComponent<ReloadScene>(); });
    ASSERT_TRUE(engine.loadScene("Shop_Scene"));
    run(engine, 2);
    engine.setTimeScale(0);
    ASSERT_TRUE(engine.find("ButtonReloadScene")->getComponent<ReloadScene>()->call("ButtonReloadScene"));
    // Checked before another frame runs: the button itself restores the scale, at once.
    EXPECT_EQ(engine.time().timeScale, 1);
    EXPECT_EQ(engine.scene().name(), "Launch") << "between frames the load is at once";
    run(engine, 1);
    // The probe read the scale in its own first frame. It would hold 0 if the new scene had
    // started frozen, and -1 if it had not started.
    EXPECT_EQ(engine.findObjectOfType<StartProbe>()->timeScaleAtStart, 1);
}

}  // namespace
