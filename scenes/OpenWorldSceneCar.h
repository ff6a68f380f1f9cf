#pragma once

class ArcadeVehicle;
class Car_Settings_Updater;
class Engine;
class KeyboardInput;
class Object;
class OpenWorldCarController;
class Rigidbody;

/// What the open-world car builder made. Valid while the scene is being built.
struct OpenWorldSceneCar {
    Object* car = nullptr;  // "PlayerCar", tagged "Player"
    Rigidbody* body = nullptr;
    ArcadeVehicle* vehicle = nullptr;
    KeyboardInput* input = nullptr;
    OpenWorldCarController* cosmetics = nullptr;
    Car_Settings_Updater* look = nullptr;

    /// The car's solid box and, a little larger all round, its trigger (on the car itself, so the
    /// two meet any zone as one contact).
    static constexpr float length = 4.4f, width = 2, height = 1.2f;
    static constexpr float triggerMargin = 0.2f;
};

/// The player's car "PlayerCar" at the origin heading +z: a dynamic body without gravity, the
/// solid box and the trigger, the arcade vehicle with its tuning, the input source KeyboardInput,
/// the cosmetics OpenWorldCarController (the front wheels "WheelFL"/"WheelFR" of the car look, the
/// drift smokes "DriftingSmokeR"/"DriftingSmokeL", the rim Animator) and the car look dressed
/// from the store. The input source's wheel is set by the controls' builder.
OpenWorldSceneCar buildOpenWorldSceneCar(Engine& engine);
