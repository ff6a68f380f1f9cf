#pragma once

class BreakSystem;
class Engine;
class Object;
class SwapBreakAndSteerWheel;
struct GameSceneRoad;
struct GameSceneRunEnd;

/// What the brake-pad builder made. Valid while the scene is being built.
struct GameSceneBrakes {
    BreakSystem* brakes = nullptr;           // on "PLAYER_VEHICLE"
    Object* brakePads = nullptr;             // "BrakePads", under the "Canvas"
    SwapBreakAndSteerWheel* swap = nullptr;  // on "ToggleBrakeAndWheel"
};

/// The brake pads and the control layout of the highway:
///   BreakSystem on the road's car, whose pad colour shows on the image "BrakePads" at the bottom
///   right of the interface; the same image is the brake icon that tilts while Space is held.
///   The potholes it counts are the lane content's obstacle slots tagged "Pothole".
///   In the settings panel (settigns_ui_dynamic of the run end): the widgets "BrakePad" (bottom
///   right) and "SteeringWheel" (bottom left) and the button "ToggleBrakeAndWheel" that swaps
///   their corners.
/// Call after buildGameSceneRunEnd.
GameSceneBrakes buildGameSceneBrakes(Engine& engine, const GameSceneRoad& road,
                                     const GameSceneRunEnd& runEnd);
