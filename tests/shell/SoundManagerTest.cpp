// The one sound manager: its lifetime across scene loads, its copies, and what it plays.
#include <gtest/gtest.h>

#include "platform/Audio.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "shell/PlayButtonSound.h"
#include "shell/SoundManager.h"
#include "shell/ToggleEffectsAudio.h"

namespace {

// The source is added and wired inside the same build step, so the manager has it before its first
// frame. The reference is to the manager just built; on a later scene load that is the copy that
// removes itself, so such tests go through SoundManager::Instance instead.
SoundManager& buildManager(Engine& engine) {
    SoundManager* manager = nullptr;
    engine.building([&] {
        Object& o = engine.createObject("SoundManager");
        auto& effects = o.addComponent<AudioSource>();
        manager = &o.addComponent<SoundManager>();
        manager->_effectsSource = &effects;
    });
    return *manager;
}

void frames(Engine& engine, int n = 1) {
    for (int i = 0; i < n; ++i) engine.frame(1.0 / 30);
}

// "sound" records as "SOURCE CLIP VOLUME muted|unmuted".
std::vector<std::string> sounds(Engine& engine) {
    std::vector<std::string> out;
    for (auto& r : engine.recordLog().records)
        if (r.kind == "sound")
            out.push_back(r.fields[0] + " " + r.fields[1] + " " + r.fields[2] + " " + r.fields[3]);
    return out;
}

// Collects the state of each component in the engine into one writer, then counts the fields with
// this name. The comparison adds 1 per match.
int stateFieldCount(Engine& engine, const std::string& name) {
    StateWriter w;
    for (auto& o : engine.objects())
        for (auto& c : o->components()) c->writeState(w);
    int n = 0;
    for (auto& [k, v] : w.fields()) n += k == name;
    return n;
}

// Goes to the second scene and back to the first, so a copy is also met in the scene the live
// manager came from.
TEST(SoundManager, SurvivesSceneLoadsAndEachLaterCopyRemovesItself) {
    Engine engine;
    // Five seconds is far longer than the few frames run here, so the siren can't end by itself
    // before the final check.
    engine.audio().setClipLength("siren", 5);
    for (const char* name : {"First", "Second"})
        engine.addScene(name, [](Engine& e) {
            buildManager(e);
            e.createObject("SceneContent");
        });
    engine.loadScene("First");
    frames(engine);
    Handle<SoundManager> live = SoundManager::Instance;
    ASSERT_TRUE(live);
    // With an empty store the first launch writes full volume.
    EXPECT_EQ(engine.store().getFloat("SavedVolume"), 1.0f);
    live->PlaySound("siren");
    // A live volume that differs from the 1.0 saved at launch, so a copy that applied the saved
    // one again would be noticed at the end.
    live->ChangeMasterVolume(0.3f);
    engine.store().setInt("EffectsVol", 1);  // takes effect at the next launch, not at a scene load

    for (const char* next : {"Second", "First"}) {
        engine.loadScene(next);  // between frames: the copy is built at once
        EXPECT_EQ(SoundManager::Instance, live) << next;
        EXPECT_EQ(stateFieldCount(engine, "volume"), 1) << "a copy writes no state";
        frames(engine);
        EXPECT_EQ(SoundManager::Instance, live) << next;
        EXPECT_EQ(engine.findObjectsOfType<SoundManager>(true).size(), 1u) << "the copy is gone in " << next;
        EXPECT_EQ(engine.scene().name(), next);
        EXPECT_TRUE(engine.find("SceneContent")) << "the rest of the scene stays";
    }
    EXPECT_EQ(live->_effectsSource->oneShotsPlaying(), 1) << "a sound started in one scene plays on";
    EXPECT_FALSE(live->_effectsSource->mute()) << "the stored flag is read once per launch";
    EXPECT_EQ(engine.audio().masterVolume(), 0.3f) << "no copy re-applied the stored volume";
}

// The instance is static and outlives any engine, so it must read as empty once its manager is
// gone. Otherwise the next manager would take itself for a copy and leave no manager at all.
TEST(SoundManager, AManagerThatIsGoneReadsAsAbsentAndTheNextOneTakesItsPlace) {
    {
        Engine earlier;
        buildManager(earlier);
        ASSERT_TRUE(SoundManager::Instance);
    }
    EXPECT_FALSE(SoundManager::Instance) << "the registration of an engine that has gone";

    Engine engine;
    engine.addScene("Scene", [](Engine& e) { buildManager(e); });
    engine.loadScene("Scene");
    frames(engine);
    Handle<SoundManager> first = SoundManager::Instance;
    ASSERT_TRUE(first);
    engine.destroy(first->object());
    // Checked before any frame: the handle must turn false as soon as destruction is requested.
    EXPECT_FALSE(SoundManager::Instance);
    engine.loadScene("Scene");
    frames(engine);
    ASSERT_TRUE(SoundManager::Instance);
    EXPECT_NE(SoundManager::Instance.get(), first.get());
    EXPECT_EQ(engine.findObjectsOfType<SoundManager>(true).size(), 1u);
}

// Both clips last 2 seconds, so they are still playing when the count is taken. The source volume
// of 0.5 appears in each record, and the muted play is recorded too: muting silences a sound but
// doesn't skip it.
TEST(SoundManager, EffectsOverlapStopTogetherAndPlaySilentlyWhenMuted) {
    Engine engine;
    engine.audio().setClipLength("horn", 2);
    engine.audio().setClipLength("coin", 2);
    SoundManager& manager = buildManager(engine);
    manager._effectsSource->setVolume(0.5f);
    frames(engine);
    // Drops whatever the start-up recorded, so the list below holds just this test's four plays.
    engine.recordLog().clear();

    manager.PlaySound("horn");
    manager.PlaySound("coin");
    EXPECT_EQ(manager._effectsSource->oneShotsPlaying(), 2);
    manager.StopSound();
    EXPECT_EQ(manager._effectsSource->oneShotsPlaying(), 0);
    manager.ToggleEffects();
    manager.PlaySound("coin");
    manager.ToggleEffects();
    manager.PlaySound("coin");
    EXPECT_EQ(sounds(engine),
              (std::vector<std::string>{"SoundManager horn 0.5 unmuted", "SoundManager coin 0.5 unmuted",
                                        "SoundManager coin 0.5 muted", "SoundManager coin 0.5 unmuted"}));
    EXPECT_FALSE(engine.store().hasKey("EffectsVol")) << "the live mute is not stored";
}

TEST(SoundManager, ButtonSoundAndEffectsToggleActOnlyWhenTheyShould) {
    Engine engine;
    // The button is made before any manager exists, so its components have to look the manager up
    // when pressed and not keep what they found at creation.
    Object& button = engine.createObject("Button");
    auto& click = button.addComponent<PlayButtonSound>();
    click.ButtonSound1 = "click";
    auto& toggle = button.addComponent<ToggleEffectsAudio>();
    ASSERT_TRUE(click.call("PlayButtonSound1")) << "without a sound manager: nothing, quietly";
    EXPECT_TRUE(sounds(engine).empty());
    EXPECT_TRUE(engine.recordLog().logLines().empty());

    SoundManager& manager = buildManager(engine);
    frames(engine);
    ASSERT_TRUE(toggle.call("Toggle"));
    EXPECT_FALSE(manager._effectsSource->mute()) << "_toggleEffects is false by default";
    // With the flag set, the same call that did nothing before now flips the mute.
    toggle._toggleEffects = true;
    toggle.call("Toggle");
    EXPECT_TRUE(manager._effectsSource->mute());
    click.call("PlayButtonSound1");
    // The record names the manager's source, which shows that the click is played there and not on
    // the button. It also still arrives while effects are muted.
    EXPECT_EQ(sounds(engine), std::vector<std::string>{"SoundManager click 1 muted"});
}

}  // namespace
