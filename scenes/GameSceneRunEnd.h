#pragma once

class Engine;
class GameEndSystem;
class LevelUIManager;
class Object;
struct GameSceneAbilities;
struct GameScenePickUps;
struct GameSceneRoad;
struct GameSceneScores;

/// What the run-end builder made, for later builders to wire to (the tutorial dialogs listen to
/// CrashEvent, CopCrashEvent and NewHighScoreEvent of `end`). Valid while the scene is built.
struct GameSceneRunEnd {
    GameEndSystem* end = nullptr;     // on "PLAYER_VEHICLE"
    Object* homeScreen = nullptr;     // "HomeScreen"
    Object* endScreen = nullptr;      // "EndScreen"
    Object* playButton = nullptr;     // "HomeScreen/play_button"
    Object* settingsPanel = nullptr;  // "settigns_ui_dynamic"
};

/// The end of a run, restart and the home screen, wired to what the other highway builders made
/// (road, pick-ups, scores, abilities, level panel); at its first frame GameEndSystem takes the
/// car's own components (coins, scores, abilities, car look).
///
/// On the road's car "PLAYER_VEHICLE": GameEndSystem, with the smoke "CarSmokeBurst" under the
/// car; the pick-up component's run-end links. The intro car "StartCar" beside the taxi (an Animator:
/// "Parked", and "DriveOff" once its boolean "Play" is set). Under the "Canvas", every button named after the
/// operation it calls:
///   HomeScreen            shown at start: play_button, play_OpenWorld, shop_button,
///                         settings_button, rank_button, ConnectToGameServices, and the
///                         sign-in result "LogText"
///   RewardHomeScreenButton  the daily reward's home-screen control (its builder adds the button)
///   TogglePause           the pause control, hidden until a run starts (its builder adds the button)
///   EndScreen             hidden until a run's end: "Score_Text", "run_curreny_text",
///                         "HighScore_text", restart_button, revived (which also closes the end
///                         screen and shows the pause control), OpenWorld_button, shop_button
///   settigns_ui_static, settigns_ui_dynamic   the settings panel, hidden; "CloseSettings" in
///                         the dynamic part hides both
/// "shop_button" is on both screens: name it by path ("EndScreen/shop_button") on the end screen.
GameSceneRunEnd buildGameSceneRunEnd(Engine& engine, const GameSceneRoad& road,
                                     const GameScenePickUps& pickUps, const GameSceneScores& scores,
                                     const GameSceneAbilities& abilities, LevelUIManager& levelPanel);
