#pragma once

class Engine;
class NarritiveSystem;
class Object;
struct GameSceneModeChoice;
struct GameScenePickUps;
struct GameSceneRoad;
struct GameSceneRunEnd;

/// What the dialogs builder made. `dialogs` is what the language choice calls after the
/// player's first choice (NarritiveSystem::ChangeWelcomeMessage). Valid while the scene is built.
struct GameSceneDialogs {
    NarritiveSystem* dialogs = nullptr;  // on "NarritiveSystem"
    Object* panel = nullptr;             // "NarritiveInterface"
};

/// The highway's tutorial and story dialogs: NarritiveSystem on "NarritiveSystem" with its texts
/// in every language of kSceneLocales; the panel
/// "NarritiveInterface" under the road's "Canvas", hidden, with "DialougeText", the portrait
/// "PromptImage" (sprites "TaxiBoss", "ShopOwner", "Police") and the close button
/// "CloseInterface". Listens to the pick-ups' EnterPassengerCollect, EnterRobot and
/// CaughtAtRobot, the run end's CrashEvent, CopCrashEvent and NewHighScoreEvent, and the mode
/// choice's SelectInfintyRun; both mode buttons also call NI_selectgamemode.
GameSceneDialogs buildGameSceneDialogs(Engine& engine, const GameSceneRoad& road,
                                       const GameScenePickUps& pickUps, const GameSceneRunEnd& runEnd,
                                       const GameSceneModeChoice& modeChoice);
