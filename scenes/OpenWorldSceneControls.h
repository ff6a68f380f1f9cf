#pragma once

class Engine;
class Object;
class OpenWorldHooter;
class OpenWorldSwapSteeringAndBreak;
class SteeringWheel;
struct OpenWorldSceneCar;
struct SharedServices;

/// What the controls' builder made. Valid while the scene is being built.
struct OpenWorldSceneControls {
    Object* root = nullptr;  // "OpenWorldControls", holds the layout swap
    OpenWorldSwapSteeringAndBreak* layout = nullptr;
    SteeringWheel* rightWheel = nullptr;  // "R_SteeringWheel"
    SteeringWheel* leftWheel = nullptr;   // "L_SteeringWheel"
    OpenWorldHooter* hooter = nullptr;

    /// The wheels' range either way, degrees.
    static constexpr float wheelRange = 270;
};

/// The driving controls under the "MainCNV" canvas, in the right layout: "RightPads" with the
/// hold pads "ForwardPad_R" and "BackwardPad_R" and the wheel "R_SteeringWheel" shown; "LeftPads"
/// ("ForwardPad_L", "BackwardPad_L") and "L_SteeringWheel" hidden. Each pad's press and release
/// reach both the car's input source and its cosmetics. The buttons "ToggleBrakeAndWheel" (the
/// layout swap, which remembers the side) and "hoot" (the horn). The car's input source and
/// cosmetics read the right wheel until the swap says otherwise.
OpenWorldSceneControls buildOpenWorldSceneControls(Engine& engine, const SharedServices& shared,
                                                   const OpenWorldSceneCar& car);
