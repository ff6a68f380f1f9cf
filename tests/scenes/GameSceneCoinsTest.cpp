// "Game_Scene" as built: the car's coins wired to the interface, and the audio settings, pressed
// as the player does and carried to the next launch by the store file.
#include <gtest/gtest.h>

#include <memory>

#include "highway/CoinRotationAnimation.h"
#include "highway/CurrencySystem.h"
#include "platform/Audio.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/ParticleEffect.h"
#include "platform/Pointer.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "scenes/Scenes.h"
#include "shell/MusicControlls.h"
#include "shell/SoundManager.h"
#include "support/HighwayFixture.h"
#include "support/RunTaxi.h"
#include "support/TutorialsSeen.h"

namespace {

struct Highway : HighwayFixture {
    // The fixture takes over the store. The default one lives in memory; the test that needs two
    // launches passes one opened on a file.
    explicit Highway(std::unique_ptr<Store> store = Store::memory())
        : HighwayFixture(2, nullptr, std::move(store)) {}
    CurrencySystem& coins() { return *car().getComponent<CurrencySystem>(); }
    // Turns the sound records, in log order, into strings built from fields 0, 1 and 3, such as
    // "SoundManager coin_collect unmuted". Field 2 is left out, and a sound record must have at
    // least four fields.
    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (auto& r : engine.recordLog().records)
            if (r.kind == "sound") out.push_back(r.fields[0] + " " + r.fields[1] + " " + r.fields[3]);
        return out;
    }
};

TEST(GameSceneCoins, ACoinAheadOfTheCarIsPaidIntoRunAndLabels) {
    Highway s;
    s.press("play_button");
    s.frames(30);  // the run starts when the intro car has gone, 1 s after play
    CurrencySystem& coins = s.coins();
    EXPECT_EQ(coins.run_amount_text.get(), s.object("CoinBalance").getComponent<Text>());
    EXPECT_EQ(coins.run_amount_shadow.get(), s.object("CoinBalanceShadow").getComponent<Text>());
    EXPECT_EQ(coins.coinIcon.get(), &s.object("CoinIcon"));
    EXPECT_EQ(coins.Spark_CoinPickup->object().parent(), &s.object("PLAYER_VEHICLE"));
    EXPECT_NE(s.engine.findObjectOfType<CoinRotationAnimation>(), nullptr);
    EXPECT_EQ(s.object("CoinBalance").getComponent<Text>()->text, "0");

    // Read at this point because the coin must lie 3 units ahead of where the car is now, not of
    // where it was built.
    Vec3 car = s.object("PLAYER_VEHICLE").transform().position();
    Object& coin = s.engine.createObject("TestCoin");
    coin.setTag("Coin2");
    coin.transform().setPosition(car + Vec3{0, 0, 3});
    // As a trigger the coin is not solid, so the car can drive into it.
    coin.addComponent<BoxCollider>().isTrigger = true;
    // Drops what was logged up to here, so the last check sees just the sounds of the next 30
    // frames.
    s.engine.recordLog().clear();
    s.frames(30);  // the car drives forward into it
    // The reference is still used after the pick-up, so collecting has to hide the coin and not
    // destroy it.
    EXPECT_FALSE(coin.activeSelf());
    // The same 1 must turn up in three places: the run's count, the stored total and the label,
    // which read "0" before.
    EXPECT_EQ(coins.run_amount, 1);
    EXPECT_EQ(s.engine.store().getInt("Main Amount"), 1);
    EXPECT_EQ(s.object("CoinBalance").getComponent<Text>()->text, "1");
    EXPECT_EQ(s.sounds(), std::vector<std::string>{"SoundManager coin_collect unmuted"});
}

TEST(GameSceneCoins, SettingsPressedInOneLaunchHoldInTheNext) {
    TempDir dir;
    const std::string file = dir.file("prefs.db");
    {
        // The inner block ends the first launch: its engine and store are destroyed before the
        // file is opened again, so the second launch gets the settings from the file. The
        // directory is declared outside the block and outlives both.
        Highway s(Store::open(file));
        s.engine.recordLog().clear();
        s.press("ToggleEffects");
        s.press("ToggleMusic");
        std::string error;
        EXPECT_TRUE(s.engine.input().pointer().slide(s.object("MasterVolume"), 0.4f, &error)) << error;
        s.frames(1);
        EXPECT_TRUE(SoundManager::Instance->_effectsSource->mute());
        EXPECT_FALSE(s.object("Music").getComponent<AudioSource>()->isPlaying());
        EXPECT_EQ(s.engine.audio().masterVolume(), 0.4f);
        // Each press clicks first, so the effects button's own click is still heard.
        EXPECT_EQ(s.sounds(), (std::vector<std::string>{"SoundManager button_click unmuted",
                                                        "SoundManager button_click muted"}));
    }
    Highway s(Store::open(file));
    // Compared exactly, so 0.4f must survive the trip through the file without rounding.
    EXPECT_EQ(s.engine.audio().masterVolume(), 0.4f) << "the slider's release stored it";
    EXPECT_EQ(s.object("MasterVolume").getComponent<Slider>()->value(), 0.4f);
    EXPECT_TRUE(SoundManager::Instance->_effectsSource->mute());
    EXPECT_FALSE(s.object("Music").getComponent<AudioSource>()->isPlaying());
    auto* music = s.object("Music").getComponent<MusicControlls>();
    EXPECT_EQ(s.object("ToggleMusic").getComponent<Image>()->color, music->InactiveColor.toColor());
    EXPECT_EQ(s.object("ToggleEffects").getComponent<Image>()->color, music->InactiveColor.toColor());
    // The click stands before Toggle in this list, which is why the press that mutes the effects
    // is itself logged as unmuted.
    EXPECT_EQ(s.object("ToggleEffects").getComponent<Button>()->operations(),
              (std::vector<std::string>{"PlayButtonSound1", "Toggle", "ToggleColour"}));
}

}  // namespace
