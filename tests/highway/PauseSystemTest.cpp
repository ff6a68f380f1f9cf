// Pause and resume by the global time scale, the frame-rate target and the back key.
#include <gtest/gtest.h>

#include <string>

#include "highway/PauseSystem.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/RenderState.h"

namespace {

// Drives a pause component by direct calls and key taps in a scene that holds little besides it
// and a menu object. The tests then read the outcome from the engine: time scale, game clock,
// frame-rate target, quit request and whether the menu is active. Each case builds its own
// fixture, so a clock left frozen by one cannot reach the next.
constexpr double kFrame = 1.0 / 30;

struct PauseFixture {
    Engine engine;
    PauseSystem* pause = nullptr;
    Object* menu = nullptr;

    explicit PauseFixture(const std::string& platform = "Android") {
        // Set before the scene is built, so the component finds this name from its very first
        // call.
        engine.device().setPlatformName(platform);
        engine.building([&] {
            menu = &engine.createObject("PauseMenu");
            menu->setActive(false);
            pause = &engine.createObject("PauseSystem").addComponent<PauseSystem>();
            pause->PauseMenu = menu;
        });
        // One frame runs here so that first-frame work, such as the frame-rate target, is done
        // before a test looks.
        engine.frame(kFrame);
    }
    float scale() const { return engine.time().timeScale; }
};

TEST(Pause, FirstFrameAsksForThirtyFramesAndIsNotPaused) {
    PauseFixture f;
    EXPECT_EQ(f.engine.render().targetFrameRate(), 30);
    EXPECT_FALSE(f.pause->Paused);
    EXPECT_FALSE(f.menu->activeSelf());
}

TEST(Pause, ToggleFreezesTimeAndResumesIt) {
    PauseFixture f;
    const double before = f.engine.time().time;
    f.pause->TogglePause();
    EXPECT_TRUE(f.pause->Paused);
    EXPECT_EQ(f.scale(), 0);
    EXPECT_TRUE(f.menu->activeSelf());
    for (int i = 0; i < 30; ++i) f.engine.frame(kFrame);
    // Exact equality holds because a scale of 0 adds nothing per frame; at scale 1 these 30 frames
    // would add a second.
    EXPECT_EQ(f.engine.time().time, before) << "a paused game's time stands still";

    f.pause->TogglePause();
    EXPECT_FALSE(f.pause->Paused);
    EXPECT_EQ(f.scale(), 1);
    EXPECT_FALSE(f.menu->activeSelf());
}

// Toggle asks "is the time scale exactly 1?", not "is Paused set?": whatever froze or slowed
// time, the control resumes it and hides the menu.
TEST(Pause, ToggleResumesTimeThatSomethingElseFroze) {
    // 0.5 is the telling case: a check for a zero scale would take slowed time as running and
    // pause it.
    for (float frozen : {0.0f, 0.5f}) {
        PauseFixture f;
        f.engine.setTimeScale(frozen);  // a dialog froze time; the menu was never shown
        // Shown by hand so that the last expectation can fail; a menu already hidden would pass
        // even if the toggle ignored it.
        f.menu->setActive(true);
        f.pause->TogglePause();
        EXPECT_FALSE(f.pause->Paused) << frozen;
        EXPECT_EQ(f.scale(), 1) << frozen;
        EXPECT_FALSE(f.menu->activeSelf()) << frozen;
    }
}

TEST(Pause, PauseAndUnpauseLeaveTheMenuAlone) {
    PauseFixture f;
    f.pause->PauseGame();
    EXPECT_TRUE(f.pause->Paused);
    EXPECT_EQ(f.scale(), 0);
    EXPECT_FALSE(f.menu->activeSelf());
    f.pause->TogglePause();  // resumes and hides the (already hidden) menu
    EXPECT_EQ(f.scale(), 1);

    f.pause->TogglePause();  // paused with the menu up
    f.pause->UnpauseGame();
    EXPECT_FALSE(f.pause->Paused);
    EXPECT_EQ(f.scale(), 1);
    EXPECT_TRUE(f.menu->activeSelf()) << "unpausing does not hide the menu";
}

TEST(Pause, BackKeyQuitsOnlyOnAndroid) {
    struct Case {
        const char* platform;
        // The lower-case name shows that the platform match is case-sensitive.
        bool quits;
    } cases[] = {{"Android", true}, {"Linux", false}, {"android", false}};
    for (auto c : cases) {
        PauseFixture f(c.platform);
        f.engine.frame(kFrame);
        EXPECT_FALSE(f.engine.device().quitRequested()) << c.platform;
        f.engine.input().tapKey(Key::Escape);
        f.engine.frame(kFrame);
        f.engine.frame(kFrame);
        EXPECT_EQ(f.engine.device().quitRequested(), c.quits) << c.platform;
    }
}

TEST(Pause, StateFields) {
    PauseFixture f;
    f.pause->TogglePause();
    StateWriter w;
    f.pause->writeState(w);
    // Fatal on a wrong count, so the indexing below stays in range.
    ASSERT_EQ(w.fields().size(), 2u);
    EXPECT_EQ(w.fields()[0], (std::pair<std::string, std::string>{"paused", "true"}));
    EXPECT_EQ(w.fields()[1], (std::pair<std::string, std::string>{"frame_rate_target", "30"}));
}

}  // namespace
