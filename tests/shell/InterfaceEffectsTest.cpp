// The interface effects (show/hide button, text fade, headline, scale pulse) and the mesh-sequence
// player, driven through the engine's clock at 30 frames a second.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "platform/Text.h"
#include "shell/AnimatedMesh.h"
#include "shell/CloseObjectButton.h"
#include "shell/FadeText.h"
#include "shell/NewsRandomiser.h"
#include "shell/UIAnimation.h"

namespace {

// Most frame counts below come from this step: 0.1 s is 3 frames, 0.3 s is 9 and 0.5 s is 15. It
// is a double, so expectations on float values cast it first.
constexpr double kFrame = 1.0 / 30;

// Passes the same frame length whatever the time scale is, so a frozen test still runs its frames
// while game time stands.
void run(Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) engine.frame(kFrame);
}

TEST(CloseObjectButton, HidesAndShowsItsObject) {
    Engine engine;
    Object* target = nullptr;
    CloseObjectButton* button = nullptr;
    // The pointers are filled in the callback and used right after building returns, so they must
    // be locals that outlive it.
    engine.building([&] {
        target = &engine.createObject("LanguageSelectPanel");
        button = &engine.createObject("Close").addComponent<CloseObjectButton>();
        button->ObjectToDisable = target;
    });
    run(engine, 1);
    // ASSERT ends the test when the call answers false, since the state checked next would then
    // say nothing about the method.
    ASSERT_TRUE(button->call("Button_DisableObject"));
    EXPECT_FALSE(target->activeSelf());
    ASSERT_TRUE(button->call("Button_EnableObject"));
    EXPECT_TRUE(target->activeSelf());
}

// A label with the given colour and a FadeText on it, made hidden and shown after `warmFrames`
// frames so the fade starts with a known frame time.
struct FadeFixture {
    Engine engine;
    Object* object = nullptr;
    Text* label = nullptr;
    FadeText* fade = nullptr;

    // The colour is set before FadeText is added, so the component can find its creation colour on
    // the label. The duration is set after it, so the fade has to read that when it starts. Hiding
    // the object comes last, inside the same callback.
    explicit FadeFixture(Color colour, float duration = 0.5f) {
        engine.building([&] {
            object = &engine.createObject("XPNoticeText");
            label = &object->addComponent<Text>();
            label->color = colour;
            fade = &object->addComponent<FadeText>();
            fade->duration = duration;
            object->setActive(false);
        });
        run(engine, 2);
    }
    // Activation alone starts the fade; the tests call StartFade only to restart one that is
    // running.
    void show() { object->setActive(true); }
};

TEST(FadeText, FadesOutOverItsDurationKeepingTheCreationColour) {
    // With time running, the expected alpha is 1 - frames / 30 / duration, never below 0. For 0.5
    // s, one frame leaves 0.9333 and 8 leave 0.4667; the 15th reaches 0, so 16 frames look one
    // past the end.
    struct Case {
        float alphaAtCreation;
        float timeScale;
        float duration;
        int frames;
        float expectedAlpha;
        const char* why;
    } cases[] = {
        {1.0f, 1, 0.5f, 1, 1 - float(kFrame) / 0.5f, "the first step already fades by a frame"},
        {0.5f, 1, 0.5f, 1, 1 - float(kFrame) / 0.5f, "a half-transparent label starts at 1"},
        {1.0f, 1, 0.5f, 8, 1 - 8 * float(kFrame) / 0.5f, "one step a frame"},
        {1.0f, 1, 0.5f, 16, 0, "gone after its duration"},
        {1.0f, 0, 0.5f, 30, 1, "enabled while time is frozen: one step of 0 s, stays at 1"},
        {1.0f, 1, 0, 1, 0, "a duration of 0 ends at once, no NaN"},
        {1.0f, 1, -1, 1, 0, "a negative duration too"},
    };
    for (auto c : cases) {
        FadeFixture f({0.2f, 0.4f, 0.6f, c.alphaAtCreation}, c.duration);
        // Painted white while still hidden. The checks want 0.2, 0.4 and 0.6 back, so the fade
        // must write the whole colour it remembered and not just the alpha.
        f.label->color = {1, 1, 1, 1};  // what it is later does not matter
        // Set before the object is shown, so that even the first step of the fade sees the frozen
        // clock.
        f.engine.setTimeScale(c.timeScale);
        f.show();
        run(f.engine, c.frames);
        EXPECT_NEAR(f.label->color.a, c.expectedAlpha, 1e-4) << c.why;
        EXPECT_FALSE(std::isnan(f.label->color.a)) << c.why;
        // The channels are compared exactly, unlike the alpha: they must come through as they
        // were, without arithmetic that shifts them.
        EXPECT_EQ(f.label->color.r, 0.2f) << c.why;
        EXPECT_EQ(f.label->color.g, 0.4f) << c.why;
        EXPECT_EQ(f.label->color.b, 0.6f) << c.why;
    }
}

TEST(FadeText, StandsStillWhileTimeIsFrozenAndRestartsWhenShownAgain) {
    FadeFixture f(Color::white());
    f.show();
    // Five of the fade's 15 frames leave an alpha of about 0.667, far enough from both ends that
    // running on or starting over during the freeze would show.
    run(f.engine, 5);
    float before = f.label->color.a;
    f.engine.setTimeScale(0);
    run(f.engine, 30);
    EXPECT_FLOAT_EQ(f.label->color.a, before) << "frozen";
    f.engine.setTimeScale(1);
    // Ten frames of the fade are left, so 20 take it past its end, and the alpha has to stop at
    // exactly 0.
    run(f.engine, 20);
    EXPECT_EQ(f.label->color.a, 0);
    f.object->setActive(false);
    f.show();
    run(f.engine, 1);
    EXPECT_NEAR(f.label->color.a, 1 - float(kFrame) / 0.5f, 1e-4) << "a new fade from 1";
}

// Restarting a running fade must not leave the old repeat running beside the new one: the label
// would fade at twice the speed.
TEST(FadeText, AFadeStartedTwiceRunsAtOneStepAFrame) {
    FadeFixture f(Color::white());
    f.show();
    run(f.engine, 3);
    // Three frames in, the alpha is 0.8. The restart must set the elapsed time back to 0: six more
    // frames then give 0.2 s and an alpha of 0.6. A leftover repeat would add up to 0.4 s, and a
    // missing reset to 0.3 s.
    f.fade->StartFade();
    run(f.engine, 6);
    EXPECT_NEAR(f.fade->elapsedTime(), 6 * kFrame, 1e-4);
    EXPECT_NEAR(f.label->color.a, 1 - 6 * float(kFrame) / 0.5f, 1e-4);
}

TEST(NewsRandomiser, ShowsOneSeededHeadlineOnceAndLeavesTheLabelWithoutHeadlines) {
    // Each call builds its own engine and seeds it before the component exists, so the result
    // depends on the seed and the list alone, whenever the component draws.
    auto headlineFor = [](uint64_t seed, std::vector<std::string> headlines) {
        Engine engine;
        engine.random().setSeed(seed);
        Text* label = nullptr;
        engine.building([&] {
            Object& o = engine.createObject("HeadlineText");
            label = &o.addComponent<Text>();
            // A marker that is in none of the lists, so a label that was never written can be told
            // from one that got a headline.
            label->text = "unchanged";
            auto& news = o.addComponent<NewsRandomiser>();
            news.Headlines = headlines;
            news.HeadlineText = label;
        });
        run(engine, 1);
        std::string first = label->text;
        run(engine, 30);
        EXPECT_EQ(label->text, first) << "drawn once";
        return first;
    };
    const std::vector<std::string> headlines = {"A", "B", "C", "D", "E"};
    std::set<std::string> seen;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        std::string h = headlineFor(seed, headlines);
        EXPECT_EQ(h, headlineFor(seed, headlines)) << "the same seed, the same headline";
        seen.insert(h);
    }
    // Twenty seeds over five headlines must give at least three different ones. Asking for all
    // five would tie the test to the exact sequence of the generator.
    EXPECT_GT(seen.size(), 2u) << "seeds draw different headlines";
    for (const std::string& h : seen)
        EXPECT_NE(std::find(headlines.begin(), headlines.end(), h), headlines.end());
    // The two smallest lists: with no entries there is nothing to draw and the label keeps its
    // text; with one entry the draw can only be index 0.
    EXPECT_EQ(headlineFor(3, {}), "unchanged");
    EXPECT_EQ(headlineFor(3, {"only"}), "only");
}

struct PulseFixture {
    Engine engine;
    Object* element = nullptr;
    UIAnimation* pulse = nullptr;

    // The element starts at scale 2 rather than 1, so a multiplier of 1.25 must peak at 2.5; a
    // pulse that ignored the element's own scale would peak at 1.25. The scale is set before the
    // component is added.
    PulseFixture(float time, float speed, float multiplier, bool repeat) {
        engine.building([&] {
            element = &engine.createObject("play_button");
            element->transform().setLocalScale({2, 2, 2});
            pulse = &element->addComponent<UIAnimation>();
            pulse->scalingAnimationTime = time;
            pulse->scalingAnimationSpeed = speed;
            pulse->scaleSizeMultiplier = multiplier;
            pulse->scalingRepeatable = repeat;
        });
    }
    float scale() const { return element->transform().localScale().x; }
};

// 0.3 s at speed 1 is 9 frames a half at 30 fps: the 9th step reaches the peak exactly, the half
// ends a frame later and the next half takes its first step in that same frame.
TEST(UIAnimation, PulsesBetweenItsStartAndPeak) {
    // The growth of 0.5 is spread over 9 steps of about 0.0556. Frame 5 is at 2.2778, frame 9 at
    // the peak, frame 10 one step down at 2.4444, frame 18 back at 2 and frame 19 one step up
    // again.
    struct Case {
        int frames;
        float expected;
    } cases[] = {
        {1, 2.0f + 0.5f * (1.0f / 9)},  // the first step comes in the first frame
        {5, 2.0f + 0.5f * (5.0f / 9)},  {9, 2.5f}, {10, 2.5f - 0.5f * (1.0f / 9)}, {18, 2.0f},
        {19, 2.0f + 0.5f * (1.0f / 9)},  // and again
    };
    for (auto c : cases) {
        PulseFixture f(0.3f, 1, 1.25f, true);
        run(f.engine, c.frames);
        EXPECT_NEAR(f.scale(), c.expected, 1e-4) << "after " << c.frames << " frames";
        // The peak stays fixed while the scale moves. It is derived from the start scale, not from
        // the current one, or it would grow with every pulse.
        EXPECT_EQ(f.pulse->MaxScale.x, 2.5f);
    }
}

TEST(UIAnimation, TheFlagIsReadBeforeEachGrowthAndBadTimingsNeverGiveNaN) {
    {
        PulseFixture f(0.3f, 1, 1.25f, false);
        run(f.engine, 30);
        EXPECT_EQ(f.scale(), 2.0f) << "clear at the first frame: never pulses";
        EXPECT_FALSE(f.pulse->pulsing());
    }
    {
        PulseFixture f(0.3f, 1, 1.25f, true);
        run(f.engine, 4);
        f.pulse->scalingRepeatable = false;  // in the middle of the growth
        // Four frames and these five make the 9 of one growth. The comparison is exact, so the
        // last step has to land on the peak itself and not on a rounded sum of steps.
        run(f.engine, 5);
        EXPECT_EQ(f.scale(), 2.5f) << "still grows to the peak";
        run(f.engine, 20);
        EXPECT_EQ(f.scale(), 2.0f) << "and shrinks back before it stops";
        EXPECT_FALSE(f.pulse->pulsing());
    }
    {
        PulseFixture f(0.3f, 1, 1.25f, true);
        run(f.engine, 4);
        float at = f.scale();
        f.engine.setTimeScale(0);
        run(f.engine, 30);
        EXPECT_EQ(f.scale(), at) << "frozen time stands the pulse still";
    }
    // A zero time, a zero speed and a negative time leave no usable length for a half. Dividing by
    // such a length could give NaN or an endless pulse, so every frame must show either the start
    // or the peak.
    for (auto [time, speed] : {std::pair{0.0f, 1.0f}, std::pair{0.3f, 0.0f}, std::pair{-1.0f, 1.0f}}) {
        PulseFixture f(time, speed, 1.25f, true);
        for (int i = 0; i < 6; ++i) {
            // One frame at a time, because a bad value in one frame could be overwritten by the
            // next.
            run(f.engine, 1);
            EXPECT_FALSE(std::isnan(f.scale())) << "time " << time << " speed " << speed;
            EXPECT_TRUE(f.scale() == 2.0f || f.scale() == 2.5f) << "each half ends at once";
        }
    }
}

// A mesh slot with an AnimatedMesh playing "Spin" (three frames) or "Wave" (two frames).
struct MeshFixture {
    Engine engine;
    Renderer* slot = nullptr;
    AnimatedMesh* mesh = nullptr;
    std::vector<std::string> shown;  // every change of the slot, by frame
    std::vector<std::string> ends;

    // Name, rate and start range are all in place before the first frame, which is when the
    // component starts playing. The listener holds this, so a copy of the fixture would go on
    // recording into the first one's ends.
    MeshFixture(int fps, std::string name, int startRange = 0) {
        auto asset = std::make_shared<AnimatedMeshAsset>();
        asset->AnimationFPS = fps;
        asset->Animations = {{"Spin", {"spin0", "spin1", "spin2"}}, {"Wave", {"wave0", "wave1"}}};
        engine.building([&] {
            Object& o = engine.createObject("Passenger");
            slot = &o.addComponent<Renderer>();
            // Not a frame of either animation, so a slot that was never swapped is easy to
            // recognise.
            slot->mesh = "rest";
            mesh = &o.addComponent<AnimatedMesh>();
            mesh->AnimationAsset = asset;
            mesh->AnimationName = std::move(name);
            mesh->RandomeStartFrameRange = startRange;
            mesh->OnAnimationEnd.addListener([this](const std::string& n) { ends.push_back(n); });
        });
    }
    // Compares the slot before and after each frame, so it sees at most one change a frame. The
    // first frame is recorded even without a change, which is why shown can open with "rest".
    void runFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            std::string before = slot->mesh;
            engine.frame(kFrame);
            if (slot->mesh != before || shown.empty()) shown.push_back(slot->mesh);
        }
    }
};

TEST(AnimatedMesh, LoopsItsFramesAtTheAssetRateWithAnEndEventPerPass) {
    MeshFixture f(10, "Spin");
    std::vector<double> swapTimes;
    // Has its own loop instead of runFrames, to note the time of each swap and to keep "rest" out
    // of shown, so that index 0 is spin0.
    for (int i = 0; i < 60; ++i) {
        std::string before = f.slot->mesh;
        f.engine.frame(kFrame);
        if (f.slot->mesh != before) {
            swapTimes.push_back(f.engine.time().time);
            f.shown.push_back(f.slot->mesh);
        }
    }
    // At 10 fps a swap is due every 3 frames, 20 at most in 60 frames. Rounding may push one a
    // frame later, and 12 leaves room for that while still covering four passes.
    ASSERT_GE(f.shown.size(), 12u);
    for (size_t i = 0; i < 12; ++i) EXPECT_EQ(f.shown[i], "spin" + std::to_string(i % 3)) << i;
    for (size_t i = 1; i < swapTimes.size(); ++i) EXPECT_GE(swapTimes[i] - swapTimes[i - 1], 0.1 - 1e-6);
    // The division drops an unfinished pass: 20 swaps are 6 whole passes and 6 events.
    EXPECT_EQ(f.ends.size(), f.shown.size() / 3) << "one end event each time spin2 is shown";
    for (const std::string& e : f.ends) EXPECT_EQ(e, "Spin");
}

TEST(AnimatedMesh, NoCatchUpAfterFrozenTimeAndNoFramesAtZeroRate) {
    {
        MeshFixture f(10, "Spin");
        // Long enough for a first swap, which the stoi below needs: it reads the digit after
        // "spin", and "rest" would leave it an empty string.
        f.runFrames(10);
        std::string at = f.slot->mesh;
        f.engine.setTimeScale(0);
        f.runFrames(30);
        EXPECT_EQ(f.slot->mesh, at) << "frozen";
        f.engine.setTimeScale(1);
        f.engine.frame(1.0);  // one long frame still shows a single frame
        // AnimationIndex is the frame to show next. If spin2 was showing, it stood at 0; the long
        // frame shows spin0 and leaves it at 1, which is (2 + 2) % 3.
        EXPECT_EQ(f.mesh->AnimationIndex, (std::stoi(at.substr(4)) + 2) % 3);
    }
    for (int fps : {0, -5}) {
        MeshFixture f(fps, "Spin");
        f.runFrames(60);
        EXPECT_EQ(f.slot->mesh, "rest") << fps << " fps never swaps";
    }
}

TEST(AnimatedMesh, StartFramesStayBelowTheFrameCount) {
    for (int range : {0, 1, 2, 3, 50}) {
        for (uint64_t seed = 1; seed <= 12; ++seed) {
            MeshFixture f(10, "Spin", range);
            // Seeded after building but before the first frame, so the start frame is drawn from
            // this seed.
            f.engine.random().setSeed(seed);
            f.engine.frame(kFrame);  // Play at the first frame
            EXPECT_GE(f.mesh->AnimationIndex, 0);
            // The upper bound is exclusive. Ranges 0 and 1 allow only frame 0, range 2 allows 0
            // and 1, and range 50 is capped by the three frames of Spin. A swap in this frame
            // would also move the index, so none may be due yet.
            EXPECT_LT(f.mesh->AnimationIndex, range <= 1 ? 1 : std::min(range, 3)) << "range " << range;
        }
    }
}

TEST(AnimatedMesh, AnUnknownNameLogsAndStopsAndAnEndListenerSwitchesAtFrameZero) {
    {
        MeshFixture f(10, "Fly");
        f.runFrames(30);
        EXPECT_TRUE(f.engine.recordLog().has(
            "log", "Animated model Passenger does not have an animation baked for Fly!"));
        EXPECT_EQ(f.slot->mesh, "rest");
        // An unknown name only leaves the player idle; a later Play with a baked name gets it
        // going again.
        f.mesh->Play("Spin");
        f.runFrames(1);  // LastTickTime is kept from the start, so its first frame is due
        EXPECT_EQ(f.slot->mesh, "spin0");
        f.mesh->Play("Nope");
        f.runFrames(30);
        EXPECT_EQ(f.slot->mesh, "spin0") << "idle: the slot keeps what it shows";
    }
    {
        MeshFixture f(10, "Spin", 50);
        // Calls Play from inside the end event, so the player must not overwrite the new name and
        // index once its listeners return. The fixture's own listener was added earlier and still
        // records the event.
        f.mesh->OnAnimationEnd.addListener([&f](const std::string& n) {
            if (n == "Spin") f.mesh->Play("Wave");
        });
        f.engine.random().setSeed(7);
        f.runFrames(120);
        ASSERT_FALSE(f.ends.empty());
        EXPECT_EQ(f.ends.front(), "Spin");
        auto firstWave = std::find(f.shown.begin(), f.shown.end(), "wave0");
        auto anyWave1 = std::find(f.shown.begin(), f.shown.end(), "wave1");
        ASSERT_NE(firstWave, f.shown.end());
        EXPECT_LT(firstWave, anyWave1) << "Wave starts at frame 0, whatever the start range";
        // The switch comes after the last Spin frame has been shown, not in place of it. Stepping
        // back is possible because shown already holds the frames from before the switch.
        EXPECT_EQ(*(firstWave - 1), "spin2");
    }
}

}  // namespace
