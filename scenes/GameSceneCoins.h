#pragma once

class Engine;

/// The coin labels of the highway's interface, under its "Canvas": "CoinBalance" with its shadow
/// "CoinBalanceShadow" (both show the stored balance), and the coin icon "CoinIcon".
void buildCoinUi(Engine& engine);

/// The audio settings of the highway: the scene's music track "Music" with its MusicControlls,
/// the buttons "ToggleMusic" and "ToggleEffects" (the live mute and the stored flag together),
/// each with its back plate and click sound, and the volume slider "MasterVolume", whose release
/// stores the volume.
void buildSettingsControls(Engine& engine);

/// The run's coins: CurrencySystem on "PLAYER_VEHICLE" wired to the coin labels and icon (build
/// them first) and to the car's "Spark_CoinPickup", and the spin of coin rows and pickups.
void buildRunCoins(Engine& engine);
