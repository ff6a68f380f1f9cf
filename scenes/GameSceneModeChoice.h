#pragma once

class Button;
class Engine;
class GameModeSelector;
struct GameSceneRunEnd;

/// What the mode-choice builder made, for the dialogs to listen to. Valid while the scene is
/// being built.
struct GameSceneModeChoice {
    GameModeSelector* selector = nullptr;  // on "GameModeSelector"
    Button* openWorld = nullptr;           // "SelectOpenWorld"
    Button* highway = nullptr;             // "SelectInfiniteHighway"
};

/// The choice between the open world and the infinite highway on the run end's home screen:
/// GameModeSelector on "GameModeSelector"; the buttons "SelectOpenWorld" and
/// "SelectInfiniteHighway" with their plates "OWplate" and "Highwayplate" (the chosen one in
/// amber, the other grey). The choice only colours the plates.
GameSceneModeChoice buildGameSceneModeChoice(Engine& engine, const GameSceneRunEnd& runEnd);
