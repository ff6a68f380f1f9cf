// The audio settings: the volume slider, the music and effects controls, and what the store
// keeps of them from one launch to the next.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "platform/Audio.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Slider.h"
#include "shell/MasterVolumeSlider.h"
#include "shell/MusicControlls.h"
#include "shell/SoundManager.h"
#include "shell/ToggleEffectsAudio.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

const MusicControlls::Rgba8 kActive{255, 204, 0, 255};
const MusicControlls::Rgba8 kInactive{51, 51, 51, 255};

// A settings scene: the sound manager, the music track with its controls and both plates, the
// effects button bound to both halves, and the volume slider. `sliderFirst` creates the slider
// before the sound manager, so its first frame comes first.
struct SettingsScene {
    Engine& engine;
    SoundManager* manager = nullptr;
    MusicControlls* music = nullptr;
    Image* radioPlate = nullptr;
    Image* effectsPlate = nullptr;
    Button* effectsButton = nullptr;
    Slider* slider = nullptr;
    MasterVolumeSlider* volume = nullptr;

    explicit SettingsScene(Engine& e, bool sliderFirst = false, bool withEffectsPlate = true) : engine(e) {
        engine.audio().setClipLength("theme", 60);
        engine.building([&] {
            if (sliderFirst) buildSlider();
            buildManager();
            if (!sliderFirst) buildSlider();
            Object& track = engine.createObject("Music");
            track.addComponent<AudioSource>("theme", 1, true);
            music = &track.addComponent<MusicControlls>();
            music->ActiveColor = kActive;
            music->InactiveColor = kInactive;
            radioPlate = &engine.createObject("ToggleMusic").addComponent<Image>();
            music->RadioBackPlate = radioPlate;
            Object& effects = engine.createObject("ToggleEffects");
            effectsButton = &effects.addComponent<Button>();
            auto& mute = effects.addComponent<ToggleEffectsAudio>();
            mute._toggleEffects = true;
            effectsButton->bind(mute, "Toggle");
            effectsButton->bind(*music, "ToggleColour");
            if (withEffectsPlate) {
                effectsPlate = &effects.addComponent<Image>();
                music->EffectsBackPlate = effectsPlate;
            }
        });
    }
    void buildManager() {
        Object& o = engine.createObject("SoundManager");
        auto& effects = o.addComponent<AudioSource>();
        manager = &o.addComponent<SoundManager>();
        manager->_effectsSource = &effects;
    }
    void buildSlider() {
        Object& o = engine.createObject("MasterVolume");
        slider = &o.addComponent<Slider>();
        volume = &o.addComponent<MasterVolumeSlider>();
        volume->_slider = slider;
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 30);
    }
    float master() const { return engine.audio().masterVolume(); }
    bool effectsMuted() const { return manager->_effectsSource->mute(); }
    bool musicPlays() const { return music->MusicTrack && music->MusicTrack->isPlaying(); }
};

// Launches of the game on one store file: each launch is a new engine on the reopened file.
class Launches {
public:
    ~Launches() {
        scene_.reset();
        engine_.reset();  // closed before the folder goes
    }
    SettingsScene& launch() {
        scene_.reset();
        engine_.reset();  // the earlier process has ended before the next one opens the file
        engine_ = std::make_unique<Engine>(Store::open(dir_.file("prefs.db")));
        scene_ = std::make_unique<SettingsScene>(*engine_);
        scene_->frames();
        return *scene_;
    }

private:
    TempDir dir_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<SettingsScene> scene_;
};

Color colour(MusicControlls::Rgba8 c) { return c.toColor(); }

TEST(AudioSettings, SettingsComeBackAtTheNextLaunch) {
    Launches launches;
    SettingsScene* s = &launches.launch();
    // First launch: full volume stored, effects and music on.
    EXPECT_EQ(s->engine.store().getFloat("SavedVolume", -1), 1.0f);
    EXPECT_EQ(s->master(), 1.0f);
    EXPECT_EQ(s->slider->value(), 1.0f);
    EXPECT_FALSE(s->effectsMuted());
    EXPECT_TRUE(s->musicPlays());
    EXPECT_EQ(s->radioPlate->color, colour(kActive));
    EXPECT_EQ(s->effectsPlate->color, colour(kActive));

    s->slider->setValue(0.4f);
    EXPECT_EQ(s->master(), 0.4f) << "a move of the slider is heard at once";
    s = &launches.launch();
    EXPECT_EQ(s->master(), 1.0f) << "not saved, so the stored volume is the one that comes back";

    s->slider->setValue(0.25f);
    s->volume->SaveSound();
    s->music->ToggleMusic();
    s->effectsButton->onClick.invoke();
    EXPECT_FALSE(s->musicPlays());
    EXPECT_TRUE(s->effectsMuted());
    s = &launches.launch();
    EXPECT_EQ(s->master(), 0.25f);
    EXPECT_EQ(s->slider->value(), 0.25f);
    EXPECT_TRUE(s->effectsMuted()) << "the manager mutes from the stored flag";
    EXPECT_EQ(s->effectsPlate->color, colour(kInactive));
    EXPECT_FALSE(s->music->EffectsColour);
    EXPECT_FALSE(s->musicPlays()) << "music starts paused";
    EXPECT_FALSE(s->music->MusicPlaying);
    EXPECT_EQ(s->radioPlate->color, colour(kInactive));

    // Both back on: the effects button keeps live mute, plate and stored flag in step.
    s->music->ToggleMusic();
    s->effectsButton->onClick.invoke();
    EXPECT_TRUE(s->musicPlays());
    EXPECT_FALSE(s->effectsMuted());
    EXPECT_EQ(s->effectsPlate->color, colour(kActive));
    EXPECT_EQ(s->engine.store().getInt("Music", -1), 0);
    EXPECT_EQ(s->engine.store().getInt("EffectsVol", -1), 0);
    s = &launches.launch();
    EXPECT_TRUE(s->musicPlays());
    EXPECT_FALSE(s->effectsMuted());
}

TEST(AudioSettings, MusicLogsAndResumesWhereItWasPaused) {
    Engine engine;
    engine.store().setInt("Music", 1);
    SettingsScene s(engine);
    s.frames();
    s.music->ToggleMusic();  // starts from 0: it was never playing
    s.frames(30);
    s.music->ToggleMusic();
    const double pausedAt = s.music->MusicTrack->time();
    s.frames(30);
    s.music->ToggleMusic();
    EXPECT_NEAR(s.music->MusicTrack->time(), pausedAt, 1e-9);
    EXPECT_GT(pausedAt, 0.9);
    EXPECT_EQ(engine.recordLog().logLines(),
              (std::vector<std::string>{"Start: Music Paused", "Toggle: Music Play", "Toggle: Music Paused",
                                        "Toggle: Music Play"}));
    EXPECT_EQ(engine.store().getInt("Music", -1), 0);
}

// Each half of the effects button alone, and both: what is heard, shown and stored.
TEST(AudioSettings, TheTwoHalvesOfTheEffectsButton) {
    struct Case {
        const char* bound;
        bool toggle, colour;
        bool muted, plateActive;
        int stored;  // -1: not written
    } cases[] = {
        {"Toggle only", true, false, true, true, -1},
        {"ToggleColour only", false, true, false, false, 1},
        {"both", true, true, true, false, 1},
    };
    for (auto c : cases) {
        Engine engine;
        SettingsScene s(engine);
        s.frames();
        if (c.toggle) s.effectsButton->getComponent<ToggleEffectsAudio>()->Toggle();
        if (c.colour) s.music->ToggleColour();
        EXPECT_EQ(s.effectsMuted(), c.muted) << c.bound;
        EXPECT_EQ(s.effectsPlate->color, colour(c.plateActive ? kActive : kInactive)) << c.bound;
        EXPECT_EQ(engine.store().getInt("EffectsVol", -1), c.stored) << c.bound;
    }
}

TEST(AudioSettings, WithoutAnEffectsPlateTheFlagIsReadAndNothingColoured) {
    Engine engine;
    engine.store().setInt("EffectsVol", 1);
    SettingsScene s(engine, false, /*withEffectsPlate=*/false);
    s.frames();
    EXPECT_FALSE(s.music->EffectsColour);
    EXPECT_EQ(engine.recordLog().logLines(), std::vector<std::string>{"Start: Music Play"});
    s.music->ToggleColour();  // needs the plate: refused with a line, nothing changed
    EXPECT_EQ(engine.recordLog().logLines().back(),
              "MusicControlls: the effects button's back plate is missing");
    EXPECT_EQ(engine.store().getInt("EffectsVol"), 1);
    EXPECT_FALSE(s.music->EffectsColour);
}

// Either first-frame order, by creating the slider before or after the sound manager.
TEST(AudioSettings, SliderAndManagerInEitherFirstFrameOrder) {
    struct Case {
        bool sliderFirst;
        float stored;  // < 0: missing
        float sliderMin;
        float expectedSlider, expectedMaster;
    } cases[] = {
        // A first launch shows and plays full volume in both orders: a missing key reads as
        // 1.0 for the slider as it does for the manager.
        {false, -1, 0, 1.0f, 1.0f},
        {true, -1, 0, 1.0f, 1.0f},
        {false, 0.3f, 0, 0.3f, 0.3f},
        {true, 0.3f, 0, 0.3f, 0.3f},
        // A stored value below the slider's range: whichever step comes last sets the volume.
        {false, 0.05f, 0.2f, 0.2f, 0.2f},
        {true, 0.05f, 0.2f, 0.2f, 0.05f},
    };
    for (auto c : cases) {
        Engine engine;
        if (c.stored >= 0) engine.store().setFloat("SavedVolume", c.stored);
        SettingsScene s(engine, c.sliderFirst);
        s.slider->setMinValue(c.sliderMin);
        s.frames();
        const std::string row = std::string(c.sliderFirst ? "slider first" : "manager first") + ", stored " +
                                std::to_string(c.stored) + ", min " + std::to_string(c.sliderMin);
        EXPECT_EQ(s.slider->value(), c.expectedSlider) << row;
        EXPECT_EQ(s.master(), c.expectedMaster) << row;
        EXPECT_EQ(engine.store().getFloat("SavedVolume"), c.stored >= 0 ? c.stored : 1.0f) << row;
    }
}

TEST(AudioSettings, AfterADataWipeTheNextSceneStaysAudible) {
    Engine engine;
    engine.addScene("Settings", [](Engine& e) { SettingsScene{e}; });
    engine.loadScene("Settings");
    engine.frame(1.0 / 30);
    engine.store().deleteAll();  // the live manager has had its only first frame
    engine.loadScene("Settings");
    engine.frame(1.0 / 30);
    Slider* slider = engine.findObjectOfType<Slider>();
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(engine.audio().masterVolume(), 1.0f);
    EXPECT_FALSE(engine.store().hasKey("SavedVolume")) << "nothing is stored until SaveSound";
}

}  // namespace
