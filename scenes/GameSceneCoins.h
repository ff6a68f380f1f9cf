#pragma once

class CurrencySystem;
class Engine;
class MusicControlls;
class Object;
class Text;
struct GameSceneRoad;

/// What the coin-label builder made. Valid while the scene is being built.
struct GameSceneCoinUi {
    Text* balance = nullptr;  // "CoinBalance"
    Text* shadow = nullptr;   // "CoinBalanceShadow"
    Object* icon = nullptr;   // "CoinIcon"
};

/// The coin labels of the highway's interface, under the road's "Canvas": "CoinBalance" with its
/// shadow "CoinBalanceShadow" (both show the stored balance), and the coin icon "CoinIcon".
GameSceneCoinUi buildCoinUi(Engine& engine, const GameSceneRoad& road);

/// What the settings-controls builder made. Valid while the scene is being built.
struct GameSceneSettingsControls {
    MusicControlls* music = nullptr;  // on "Music"
    Object* settings = nullptr;       // "Settings", the holder of the three controls
};

/// The audio settings of the highway: the scene's music track "Music" with its MusicControlls,
/// the buttons "ToggleMusic" and "ToggleEffects" (the live mute and the stored flag together),
/// each with its back plate and click sound, and the volume slider "MasterVolume", whose release
/// stores the volume; the controls under the road's "Canvas".
GameSceneSettingsControls buildSettingsControls(Engine& engine, const GameSceneRoad& road);

/// The run's coins: CurrencySystem on the road's car wired to the coin labels and icon of `ui` and
/// to the car's "Spark_CoinPickup", and the spin of coin rows and pickups. Returns the car's
/// CurrencySystem, or nullptr (with a log line) without a car.
CurrencySystem* buildRunCoins(Engine& engine, const GameSceneRoad& road, const GameSceneCoinUi& ui);
