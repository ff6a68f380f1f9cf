/*
 * Builds the coin labels, the audio controls and the coin collecting of the highway scene.
 * buildCoinUi has to run before buildRunCoins, which receives its result as `ui` and hands the
 * labels and icon to the CurrencySystem on the car. buildSettingsControls needs nothing from the
 * other two. There the music component is created first, because both toggle buttons bind to it
 * and it keeps a pointer to each button's back plate.
 */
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
#include "scenes/GameSceneRoad.h"
#include "shell/MasterVolumeSlider.h"
#include "shell/MusicControlls.h"
#include "shell/PlayButtonSound.h"
#include "shell/ToggleEffectsAudio.h"

namespace {

constexpr const char* kCoinClip = "coin_collect";
constexpr const char* kClickClip = "button_click";
constexpr const char* kMusicClip = "highway_music";

// Empty until CurrencySystem's first frame fills it from the store.
Text& addLabel(Engine& engine, const char* name, Object* parent) {
    return engine.createObject(name, parent).addComponent<Text>();
}

// Returns the button and passes its background image back through `plate`, overwriting whatever
// the pointer held. The click sound is bound here, so a caller's own bindings add to it.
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

GameSceneCoinUi buildCoinUi(Engine& engine, const GameSceneRoad& road) {
    GameSceneCoinUi out;
    engine.building([&] {
        // Without the road's interface root the labels sit at the scene's root.
        Object* canvas = road.canvas;
        out.shadow = &addLabel(engine, "CoinBalanceShadow", canvas);
        out.shadow->color = Color(0, 0, 0, 0.5f);
        out.balance = &addLabel(engine, "CoinBalance", canvas);
        out.icon = &engine.createObject("CoinIcon", canvas);
        out.icon->addComponent<Animator>("Idle");
    });
    return out;
}

GameSceneSettingsControls buildSettingsControls(Engine& engine, const GameSceneRoad& road) {
    GameSceneSettingsControls out;
    engine.audio().setClipLength(kMusicClip, 95);
    engine.audio().setClipLength(kClickClip, 0.15);
    engine.building([&] {
        Object& music = engine.createObject("Music");
        auto& track = music.addComponent<AudioSource>(kMusicClip, 0.6f, true);
        (void)track;  // MusicControlls takes the source of its own object at its first frame
        // Has to sit on the same object as the AudioSource, since it looks the source up there.
        auto& controls = music.addComponent<MusicControlls>();
        controls.ActiveColor = {255, 196, 0, 255};
        controls.InactiveColor = {90, 90, 90, 255};

        out.music = &controls;
        Object& settings = engine.createObject("Settings", road.canvas);
        out.settings = &settings;
        Image* plate = nullptr;
        addSettingsButton(engine, "ToggleMusic", &settings, plate).bind(controls, "ToggleMusic");
        // Stored before the next button is made, because that call points `plate` at the image of
        // the effects button.
        controls.RadioBackPlate = plate;

        // One press of this button does three things: it plays the click sound bound by the
        // helper, calls Toggle on the mute component and has the music component update the
        // colours.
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
        // The release listener keeps a handle, not the local reference, and checks it on each
        // call, so a release after the component is gone logs instead of reaching a dead object.
        Handle<MasterVolumeSlider> save(saver);
        slider.onRelease.addListener([save, e = &engine] {
            if (require(*e, save, "MasterVolume: its MasterVolumeSlider")) save->SaveSound();
        });
    });
    return out;
}

// Without a car nothing is created, not even the coin rotation object, and the result stays null.
CurrencySystem* buildRunCoins(Engine& engine, const GameSceneRoad& road, const GameSceneCoinUi& ui) {
    CurrencySystem* out = nullptr;
    engine.audio().setClipLength(kCoinClip, 0.4);
    engine.building([&] {
        Object* car = road.car;
        // This return leaves only the callback; the function then returns the null `out`. The clip
        // length has been set by then.
        if (!require(engine, car, "buildRunCoins: the car \"PLAYER_VEHICLE\"")) return;
        Object& spark = engine.createObject("Spark_CoinPickup", car);
        // Relative to the car: one unit up and one ahead, so the effect travels with it.
        spark.transform().setLocalPosition({0, 1, 1});
        auto& effect = spark.addComponent<ParticleEffect>();
        // One burst of half a second per play, not a running effect.
        effect.looping = false;
        effect.duration = 0.5;

        auto& coins = car->addComponent<CurrencySystem>();
        out = &coins;
        coins._coinCollectClip = kCoinClip;
        coins.Spark_CoinPickup = &effect;
        coins.run_amount_text = ui.balance;
        coins.run_amount_shadow = ui.shadow;
        coins.coinIcon = ui.icon;

        engine.createObject("CoinRotation").addComponent<CoinRotationAnimation>();
    });
    return out;
}
