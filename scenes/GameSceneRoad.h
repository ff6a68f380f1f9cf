#pragma once
#include <vector>

class Engine;
class Object;
class RoadSpawner;
class TestCharacterController;
class Test_Floating_Origin;
class Text;

/// What the road builder made, for the builders of the other highway subsystems to wire to.
/// Valid while the scene is being built.
struct GameSceneRoad {
    Object* car = nullptr;  // "PLAYER_VEHICLE", tagged "Player"
    TestCharacterController* controller = nullptr;
    RoadSpawner* roadSpawner = nullptr;
    std::vector<Object*> segments;  // "Road0".."Road6", rearmost first
    Test_Floating_Origin* floatingOrigin = nullptr;
    Object* camera = nullptr;  // "Main Camera"
    Object* canvas = nullptr;  // the highway's interface root
    Object* breakButton = nullptr;
    Text* breakInstruction = nullptr;

    /// Five lanes of equal width, lane 2 on x = 0.
    static constexpr float laneWidth = 2.5f;
    static constexpr int segmentCount = 7;
    static constexpr float segmentLength = 20;
};

/// The player's car as the road builder makes it, at (0, 0.5, 0): "PLAYER_VEHICLE" tagged "Player"
/// with a solid and a trigger box, a kinematic Rigidbody, an Animator ("Driving") and its
/// TestCharacterController (speed 5, the five lanes, the drift smoke "DriftingSmokeL" and
/// "DriftingSmokeR", the "Speedlines"). Fixtures make it alone; call it inside engine.building.
TestCharacterController& buildGameSceneCar(Engine& engine);

/// The car with its lane driver, drift smoke and speed lines; the road pool laid from z = 0; the
/// follow camera; the brake pad with its prompt; and the origin watch that follows the car
/// along the road (x pinned to 0) and shifts the world back every 500 units.
GameSceneRoad buildGameSceneRoad(Engine& engine);
