#include "scenes/GameSceneCoins.h"

#include "highway/CoinRotationAnimation.h"
#include "highway/CurrencySystem.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/ParticleEffect.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "shell/MasterVolumeSlider.h"
#include "shell/MusicControlls.h"
#include "shell/PlayButtonSound.h"
#include "shell/ToggleEffectsAudio.h"

namespace {

constexpr const char* kCoinClip = "coin_collect";
constexpr const char* kClickClip = "button_click";
constexpr const char* kMusicClip = "highway_music";

// The highway's interface root, or none (the controls then sit at the scene's root).
Object* interfaceRoot(Engine& engine) { return engine.find("Canvas"); }

// Empty until CurrencySystem's first frame fills it from the store.
Text& addLabel(Engine& engine, const char* name, Object* parent) {
    return engine.createObject(name, parent).addComponent<Text>();
}

Button& addSettingsButton(Engine& engine, const char* name, Object* parent, Image*& plate) {
    Object& o = engine.createObject(name, parent);
    plate = &o.addComponent<Image>();
    auto& button = o.addComponent<Button>();
    auto& click = o.addComponent<PlayButtonSound>();
    click.ButtonSound1 = kClickClip;
    button.bind(click, "PlayButtonSound1");
    return button;
}

}  // namespace

void buildCoinUi(Engine& engine) {
    engine.building([&] {
        Object* canvas = interfaceRoot(engine);
        addLabel(engine, "CoinBalanceShadow", canvas).color = Color(0, 0, 0, 0.5f);
        addLabel(engine, "CoinBalance", canvas);
        engine.createObject("CoinIcon", canvas).addComponent<Animator>("Idle");
    });
}

void buildSettingsControls(Engine& engine) {
    engine.audio().setClipLength(kMusicClip, 95);
    engine.audio().setClipLength(kClickClip, 0.15);
    engine.building([&] {
        Object& music = engine.createObject("Music");
        auto& track = music.addComponent<AudioSource>(kMusicClip, 0.6f, true);
        (void)track;  // MusicControlls takes the source of its own object at its first frame
        auto& controls = music.addComponent<MusicControlls>();
        controls.ActiveColor = {255, 196, 0, 255};
        controls.InactiveColor = {90, 90, 90, 255};

        Object* canvas = interfaceRoot(engine);
        Object& settings = engine.createObject("Settings", canvas);
        Image* plate = nullptr;
        addSettingsButton(engine, "ToggleMusic", &settings, plate).bind(controls, "ToggleMusic");
        controls.RadioBackPlate = plate;

        Button& effects = addSettingsButton(engine, "ToggleEffects", &settings, plate);
        auto& mute = effects.object().addComponent<ToggleEffectsAudio>();
        mute._toggleEffects = true;
        effects.bind(mute, "Toggle");
        effects.bind(controls, "ToggleColour");
        controls.EffectsBackPlate = plate;

        Object& volume = engine.createObject("MasterVolume", &settings);
        auto& slider = volume.addComponent<Slider>();
        auto& saver = volume.addComponent<MasterVolumeSlider>();
        saver._slider = &slider;
        Handle<MasterVolumeSlider> save(saver);
        slider.onRelease.addListener([save] {
            if (require(save, "MasterVolume: its MasterVolumeSlider")) save->SaveSound();
        });
    });
}

void buildRunCoins(Engine& engine) {
    engine.audio().setClipLength(kCoinClip, 0.4);
    engine.building([&] {
        Object* car = engine.find("PLAYER_VEHICLE");
        if (!require(car, "buildRunCoins: the car \"PLAYER_VEHICLE\"")) return;
        Object& spark = engine.createObject("Spark_CoinPickup", car);
        spark.transform().setLocalPosition({0, 1, 1});
        auto& effect = spark.addComponent<ParticleEffect>();
        effect.looping = false;
        effect.duration = 0.5;

        auto& coins = car->addComponent<CurrencySystem>();
        coins._coinCollectClip = kCoinClip;
        coins.Spark_CoinPickup = &effect;
        if (Object* label = engine.find("CoinBalance")) coins.run_amount_text = label->getComponent<Text>();
        if (Object* shadow = engine.find("CoinBalanceShadow"))
            coins.run_amount_shadow = shadow->getComponent<Text>();
        coins.coinIcon = engine.find("CoinIcon");

        engine.createObject("CoinRotation").addComponent<CoinRotationAnimation>();
    });
}
