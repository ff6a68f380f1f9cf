// Audio sources and the master volume, the animator, particle effects, materials and the
// render settings, cameras.
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/RenderState.h"

namespace {

// Thirty of these frames make one second, so the frame counts below read as times: 15 frames are
// 0.5 s and 30 frames are 1 s.
constexpr double kFrame = 1.0 / 30;

// Each test gets a fresh engine with one audio source. The engine must stay declared above the
// source, because the source's initialiser already calls into it.
struct AudioFixture : ::testing::Test {
    Engine engine;
    // The object's name comes back as the first field of each sound record, which is why the
    // expectations below start with "Effects".
    AudioSource& source = engine.createObject("Effects").addComponent<AudioSource>();
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    // Picks the "sound" records out of the engine's record log, in order, and drops other kinds
    // such as log lines. The fields are copied, so a later clear of the log does not touch a
    // result already taken.
    std::vector<std::vector<std::string>> sounds() {
        std::vector<std::vector<std::string>> out;
        for (auto& r : engine.recordLog().records)
            if (r.kind == "sound") out.push_back(r.fields);
        return out;
    }
};

// The recorded volume is the source's own clamped volume, times the scale for a one-shot: 0.8 with
// scale 0.5 gives "0.4". Muting changes only the last field, so a muted source at 0.7 still
// records "0.7".
TEST_F(AudioFixture, EverySoundIsRecordedWithItsPlayedVolumeAndMute) {
    struct Case {
        float volume;
        bool mute;
        bool oneShot;
        float scale;
        const char* expectedVolume;
        const char* expectedMute;
    } cases[] = {
        {1.0f, false, false, 1, "1", "unmuted"},     {0.5f, false, false, 1, "0.5", "unmuted"},
        {0.7f, true, false, 1, "0.7", "muted"},      {1.5f, false, false, 1, "1", "unmuted"},  // clamped
        {0.8f, false, true, 0.5f, "0.4", "unmuted"}, {0.4f, true, true, 1, "0.4", "muted"},
        {0.5f, false, true, -2, "0", "unmuted"},  // a negative scale counts as 0
    };
    engine.audio().setMasterVolume(0.25f);  // the listener's volume is not in the record
    for (auto c : cases) {
        // Cleared for each case, so that the size check below counts the sounds of this case
        // alone. The source itself is not stopped between cases, so a play() that follows an
        // earlier one must record again.
        engine.recordLog().clear();
        source.setVolume(c.volume);
        source.setMute(c.mute);
        source.setClip("Music");
        if (c.oneShot)
            source.playOneShot("Coin", c.scale);
        else
            source.play();
        auto s = sounds();
        ASSERT_EQ(s.size(), 1u) << "volume " << c.volume;
        // The order of a sound record's fields: object name, clip, played volume, mute state. A
        // one-shot names its own clip, not the one set on the source.
        std::vector<std::string> expected = {"Effects", c.oneShot ? "Coin" : "Music", c.expectedVolume,
                                             c.expectedMute};
        EXPECT_EQ(s[0], expected) << "volume " << c.volume << " scale " << c.scale;
    }
}

TEST_F(AudioFixture, OneShotsOverlapEndWithTheirClipAndStopEndsThemAll) {
    engine.audio().setClipLength("Horn", 0.5);
    source.playOneShot("Horn");
    frames(3);
    source.playOneShot("Horn");
    EXPECT_EQ(source.oneShotsPlaying(), 2);
    EXPECT_EQ(sounds().size(), 2u);
    frames(12);  // the first has run 15 frames = 0.5 s, the second 12
    EXPECT_EQ(source.oneShotsPlaying(), 1);
    // No clip was started with play() in this test, so a running one-shot alone is enough for
    // isPlaying().
    EXPECT_TRUE(source.isPlaying());
    // A third start brings the overlapping count back to two, so the stop below has more than one
    // sound to end.
    source.playOneShot("Horn");
    source.stop();
    EXPECT_EQ(source.oneShotsPlaying(), 0);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioFixture, MusicPausesAndResumesAtItsPositionInRealTime) {
    // Ten seconds is 300 frames, long enough for the pause checks to stay inside the first pass of
    // the clip.
    engine.audio().setClipLength("Theme", 10);
    source.setClip("Theme");
    source.setLoop(true);
    source.play();
    frames(30);
    EXPECT_NEAR(source.time(), 1.0, 1e-6);
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    frames(30);
    EXPECT_NEAR(source.time(), 1.0, 1e-6);
    source.play();  // a paused source resumes
    EXPECT_NEAR(source.time(), 1.0, 1e-6);
    // The scale stays at 0 for the rest of the test, so the loop below also runs on real time.
    engine.setTimeScale(0);  // audio runs on real time
    frames(15);
    EXPECT_NEAR(source.time(), 1.5, 1e-6);
    // 270 frames add 9 s to the 1.5 s already played. The 10.5 s total wraps at the clip's 10 s
    // and leaves 0.5 s.
    frames(30 * 9);  // past the end of the 10-second clip: it loops
    EXPECT_NEAR(source.time(), 0.5, 1e-6);
    // The wrap at the end of a looping clip adds no record. Only calls to play() did, including
    // the one that resumed.
    EXPECT_EQ(sounds().size(), 2u);  // the start and the resume
    source.stop();
    source.play();  // after a stop, from the beginning
    EXPECT_EQ(source.time(), 0);
}

TEST_F(AudioFixture, NonLoopingClipEndsAndPauseWithNothingPlayingDoesNothing) {
    engine.audio().setClipLength("Jingle", 1);
    source.setClip("Jingle");
    // With nothing started, the pause must not stick: isPaused() stays false.
    source.pause();
    EXPECT_FALSE(source.isPaused());
    source.play();
    // Exactly the clip's one second. The end is reached on the 30th frame, and the position goes
    // back to 0 instead of resting at 1.
    frames(30);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
    // Nothing is paused once the clip has ended, so this starts nothing and the record count stays
    // at the one play().
    source.unPause();
    EXPECT_EQ(sounds().size(), 1u);
}

TEST_F(AudioFixture, HiddenSourcesDoNotPlayAndHidingStopsTheSound) {
    source.setClip("Theme");
    source.setLoop(true);
    source.play();
    // Hiding the object ends even a looping sound, which would not have ended by itself.
    source.object().setActive(false);
    EXPECT_FALSE(source.isPlaying());
    // Drops the record of the first play(), so that what follows shows the two refused calls only:
    // one log line each and no sound.
    engine.recordLog().clear();
    source.play();
    source.playOneShot("Coin");
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(engine.recordLog().logLines().size(), 2u);
    source.object().setActive(true);
    source.setClip("");
    source.play();
    EXPECT_TRUE(sounds().empty());  // nothing to play: a log line, no sound
}

// The volume belongs to the engine's audio, not to a scene, so a load leaves it alone. Values are
// held to 0..1: 2 becomes 1 and -1 becomes 0.
TEST_F(AudioFixture, MasterVolumeClampsAndOutlivesSceneLoads) {
    engine.addScene("A", [](Engine&) {});
    engine.audio().setMasterVolume(2);
    EXPECT_EQ(engine.audio().masterVolume(), 1);
    engine.audio().setMasterVolume(0.3f);
    engine.loadScene("A");
    EXPECT_EQ(engine.audio().masterVolume(), 0.3f);
    engine.audio().setMasterVolume(-1);
    EXPECT_EQ(engine.audio().masterVolume(), 0);
}

TEST(AnimatorTest, TriggersAreRecordedAndUsedUpByTransitions) {
    Engine engine;
    auto& a = engine.createObject("Car").addComponent<Animator>("Idle");
    // A transition reads as state, condition, next state. The condition is the name of a trigger
    // or of a boolean.
    a.addTransition({"Idle", "isSwervingRight 0", "SwerveRight"});
    a.addTransition({"SwerveRight", "back", "Idle"});
    a.addTransition({"", "Play", "Driving"});  // a boolean, from any state

    a.setTrigger("isRotating");  // no transition uses it: it stays set
    EXPECT_TRUE(a.isTriggerSet("isRotating"));
    EXPECT_EQ(a.state(), "Idle");
    // The transition is taken inside setTrigger itself: the state has changed and the trigger is
    // used up before any frame runs.
    a.setTrigger("isSwervingRight 0");
    EXPECT_EQ(a.state(), "SwerveRight");
    EXPECT_FALSE(a.isTriggerSet("isSwervingRight 0"));
    a.setTrigger("isSwervingRight 0");  // no transition from here: kept until a state that uses it
    EXPECT_TRUE(a.isTriggerSet("isSwervingRight 0"));
    a.setTrigger("back");  // back to Idle, which at once uses the waiting swerve again
    EXPECT_EQ(a.state(), "SwerveRight");

    EXPECT_FALSE(a.getBool("Play"));
    // Unlike a trigger, a boolean is not used up by its transition and still reads true
    // afterwards.
    a.setBool("Play", true);
    EXPECT_EQ(a.state(), "Driving");
    EXPECT_TRUE(a.getBool("Play"));
    a.setState("Idle");  // a true boolean from any state takes it back at once
    EXPECT_EQ(a.state(), "Driving");

    // The record keeps triggers in the order of the calls, including those that no transition
    // used. Setting a boolean adds nothing to it.
    std::vector<std::string> fired = {"isRotating", "isSwervingRight 0", "isSwervingRight 0", "back"};
    EXPECT_EQ(a.fired(), fired);
    EXPECT_EQ(a.firedCount("isSwervingRight 0"), 2);
    a.resetTrigger("isRotating");
    EXPECT_FALSE(a.isTriggerSet("isRotating"));
}

// The boolean is never used up, so A leads to B and B back to A without end, and only the
// machine's own limit lets setBool return. Which state it stops in depends on that limit, so
// either is accepted.
TEST(AnimatorTest, TransitionsThatLoopOnABooleanDoNotHang) {
    Engine engine;
    auto& a = engine.createObject("Loop").addComponent<Animator>("A");
    a.addTransition({"A", "on", "B"});
    a.addTransition({"B", "on", "A"});
    a.setBool("on", true);  // returns: the machine stops after a bounded number of steps
    EXPECT_TRUE(a.state() == "A" || a.state() == "B");
}

// The one-second effect runs for 10 frames, stands still for 60 at time scale 0, then runs for 19
// more and ends on the next one: 10 + 19 + 1 = 30 frames of game time.
TEST(ParticleEffectTest, PlayStopAndDurationOnScaledTime) {
    Engine engine;
    auto& fx = engine.createObject("Spark").addComponent<ParticleEffect>();
    fx.looping = false;
    fx.duration = 1;
    fx.play();
    for (int i = 0; i < 10; ++i) engine.frame(kFrame);
    fx.play();  // already playing: goes on unchanged
    // The count goes up when the effect really starts, not on each call to play().
    EXPECT_EQ(fx.playCount(), 1);
    engine.setTimeScale(0);
    for (int i = 0; i < 60; ++i) engine.frame(kFrame);
    EXPECT_TRUE(fx.isPlaying());  // frozen with game time
    engine.setTimeScale(1);
    for (int i = 0; i < 19; ++i) engine.frame(kFrame);
    EXPECT_TRUE(fx.isPlaying());
    engine.frame(kFrame);  // the 30th frame of game time: one second has passed
    EXPECT_FALSE(fx.isPlaying());
    fx.play();
    EXPECT_EQ(fx.playCount(), 2);
    fx.stop();
    EXPECT_FALSE(fx.isPlaying());

    fx.looping = true;
    fx.play();
    // Ten seconds, ten times the duration: a looping effect does not end by itself.
    for (int i = 0; i < 300; ++i) engine.frame(kFrame);
    EXPECT_TRUE(fx.isPlaying());
    fx.object().setActive(false);  // hiding stops it, and a hidden effect does not start
    EXPECT_FALSE(fx.isPlaying());
    fx.play();
    EXPECT_FALSE(fx.isPlaying());
    // Set while the object is still hidden, so that showing it starts the effect without a call to
    // play().
    fx.playOnEnable = true;
    fx.object().setActive(true);
    EXPECT_TRUE(fx.isPlaying());
}

// Materials, quality, orientation and target frame rate belong to the engine and survive loads.
// Sun shadows and post-processing belong to the scene and go back to their defaults.
TEST(RenderStateTest, MaterialsAndEngineWideSettingsOutliveSceneLoads) {
    Engine engine;
    int initialised = 0;
    engine.addScene("Game", [&](Engine& e) {
        // The function passed here fills in the material only when it is first made. The second
        // load of "Game" finds the material already there and skips it, so the counter stays at 1.
        e.render().material("TaxiMat", [&](Material& m) {
            ++initialised;
            m.setColor("_Color", Color::white());
            m.setTexture("_Car_Tex", "Car00");
        });
        e.render().setSunShadows(ShadowMode::Hard);
    });
    // Asks for the same material by name and changes the shared one. That is why "Tank" is still
    // its texture after "Game" is loaded again.
    engine.addScene("Range",
                    [](Engine& e) { e.render().material("TaxiMat").setTexture("_Car_Tex", "Tank"); });
    engine.loadScene("Game");
    RenderState& r = engine.render();
    // Overwrites the white set by the builder. Red after the later loads proves that the starting
    // values were not applied again.
    r.material("TaxiMat").setColor("_Color", Color::red());
    r.setQualityLevel(0);
    r.setOrientation(ScreenOrientation::LandscapeLeft);
    r.setTargetFrameRate(30);
    r.setPostProcessing(false);
    EXPECT_EQ(r.sunShadows(), ShadowMode::Hard);

    engine.loadScene("Range");
    engine.loadScene("Game");  // the builder's starting values do not undo what the game wrote
    Material* m = r.findMaterial("TaxiMat");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(m->color("_Color"), Color::red());
    EXPECT_EQ(m->texture("_Car_Tex"), "Tank");
    // A colour is described as hex digits in the order red, green, blue, alpha, so opaque red is
    // FF0000FF.
    EXPECT_EQ(m->describe("_Color"), "FF0000FF");
    EXPECT_EQ(m->describe("_Car_Tex"), "Tank");
    // A property that was never set has no description, while color() falls back to white for it.
    EXPECT_EQ(m->describe("_Nothing"), std::nullopt);
    EXPECT_EQ(m->color("_Nothing"), Color::white());
    EXPECT_EQ(r.findMaterial("Nowhere"), nullptr);
    EXPECT_EQ(r.qualityLevel(), 0);
    EXPECT_EQ(r.orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(r.targetFrameRate(), 30);
    // The sun and the post-processing volume belong to the scene: back to defaults on a load.
    EXPECT_EQ(r.sunShadows(), ShadowMode::Hard);  // set again by the Game builder
    // This builder sets no shadows, so the scene default shows. Post-processing, switched off
    // before the loads, is on again as well.
    engine.loadScene("Range");
    EXPECT_EQ(r.sunShadows(), ShadowMode::Soft);
    EXPECT_TRUE(r.postProcessing());
}

// The level is an index into the list of names and is clamped to it. An engine starts with level 2
// as the highest, so 7 becomes 2 and -1 becomes 0.
TEST(RenderStateTest, QualityLevelStaysWithinItsNames) {
    Engine engine;
    RenderState& r = engine.render();
    EXPECT_EQ(r.qualityLevel(), 2);
    r.setQualityLevel(7);
    EXPECT_EQ(r.qualityLevel(), 2);
    r.setQualityLevel(-1);
    EXPECT_EQ(r.qualityLevel(), 0);
    r.setQualityNames({"Fast", "Fancy", "Fantastic", "Ultra"});
    r.setQualityLevel(3);
    // Shortening the list pulls the current level along: level 3 of four names becomes 0, the only
    // index left.
    r.setQualityNames({"Only"});
    EXPECT_EQ(r.qualityLevel(), 0);
    // An empty list would leave no valid level. It is refused with one error record, and the
    // single name stays.
    r.setQualityNames({});
    EXPECT_EQ(r.qualityNames().size(), 1u);
    EXPECT_EQ(engine.recordLog().count("error"), 1u);
}

// A camera counts when its object has the "MainCamera" tag and is active, and the camera itself is
// enabled. Among those, the first created wins.
TEST(CameraTest, MainCameraIsTheFirstEnabledTaggedOne) {
    Engine engine;
    Object& a = engine.createObject("MainCam");
    a.setTag("MainCamera");
    Camera& main = a.addComponent<Camera>();
    Object& b = engine.createObject("CinemaCam");
    b.setTag("MainCamera");
    Camera& cinema = b.addComponent<Camera>();
    // This camera has no main tag. It stays enabled to the end, and the last check still finds no
    // main camera.
    engine.createObject("Other").addComponent<Camera>();
    EXPECT_EQ(Camera::main(engine), &main);
    main.setEnabled(false);
    EXPECT_EQ(Camera::main(engine), &cinema);
    cinema.setFieldOfView(100);
    EXPECT_EQ(cinema.fieldOfView(), 100);
    // The field of view is held below a half turn: 500 becomes 179.
    cinema.setFieldOfView(500);
    EXPECT_EQ(cinema.fieldOfView(), 179);
    b.setActive(false);
    EXPECT_EQ(Camera::main(engine), nullptr);
}

}  // namespace
