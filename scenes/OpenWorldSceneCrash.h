#pragma once

class Engine;
class LevelUIManager;
class Object;
class OpenWorldCrashDetection;
class OpenWorldGameOver;
class cleanUpglitches;
struct OpenWorldSceneCar;
struct OpenWorldSceneEconomy;
struct SharedServices;

/// What the crash builder made. Valid while the scene is being built.
struct OpenWorldSceneCrash {
    OpenWorldCrashDetection* detection = nullptr;  // on "PlayerCar"
    OpenWorldGameOver* gameOver = nullptr;         // "OpenWorldGameOver"
    Object* gameOverUi = nullptr;                  // "GameOverUI"
    Object* cone = nullptr;                        // "Cone_1"
    Object* barrier = nullptr;                     // "Barrier_End"
    cleanUpglitches* killDitch = nullptr;          // "KillDitch"

    /// Along the avenue's middle: the cone after the coin, before the birds.
    static constexpr float coneZ = 205;
    /// The ditch right of the road (x from 7 to 19), z from 80 to 140.
    static constexpr float ditchX = 13, ditchZ = 110;
};

/// The end of a drive in "OpenWorldTest": the crash detection on the car (wired to the level
/// panel), the car's sound object "CarAudio" (a looping source under the car), the game-over
/// controller "OpenWorldGameOver" with the hidden "GreyscaleEffect" and "GameOverUI" (with its
/// "RestartScene" button) under the "MainCNV" canvas; on the avenue the cone "Cone_1" (a trigger
/// tagged "XPcollider") and, against the right half of the wall "Wall_End" with its face level
/// with the wall's, the low barrier "Barrier_End" tagged "Obstruction" (a car in the right half
/// meets both in one physics step); right of the road the kill volume "KillDitch", whose top
/// stands just above the ground so the car runs into it.
OpenWorldSceneCrash buildOpenWorldSceneCrash(Engine& engine, const SharedServices& shared,
                                             const OpenWorldSceneCar& car,
                                             const OpenWorldSceneEconomy& economy,
                                             LevelUIManager& levelPanel);
