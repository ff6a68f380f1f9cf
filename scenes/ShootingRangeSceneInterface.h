#pragma once

class ArcadeCurrencyManager;
class Engine;
class Object;
struct SharedServices;

/// What the range's interface builder made. Valid while the scene is being built.
struct ShootingRangeSceneInterface {
    ArcadeCurrencyManager* manager = nullptr;  // on "ArcadeCurrencyManager"
    Object* canvas = nullptr;                  // the scene's "MainCNV" canvas: the controls go under it
};

/// The range's manager "ArcadeCurrencyManager" and, under the "MainCNV" canvas, its labels
/// "Coins_Text" with its shadow "Coins_Shadow", "Score_Text" and "Countdown_Text"; the exits
/// "LoadShop" and "LoadMain", shown all along; "ReloadThis", hidden until the time is up; and
/// the hidden end screen "GameEndScreen" with "End_RecentScore" and "End_HighScore".
ShootingRangeSceneInterface buildShootingRangeSceneInterface(Engine& engine, const SharedServices& services);
