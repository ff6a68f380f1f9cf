#pragma once

class Engine;
class Object;
class PickUpSystem;
class Test_Robot;
struct GameSceneLaneContent;
struct GameSceneRoad;

/// What the pick-up builder made, for later builders to wire to (the tutorial dialogs listen to
/// the events EnterPassengerCollect, EnterRobot and CaughtAtRobot of `pickUps`; the ability, run
/// end and daily reward fill its links). Valid while the scene is being built.
struct GameScenePickUps {
    PickUpSystem* pickUps = nullptr;  // on "PLAYER_VEHICLE"
    Object* cops = nullptr;           // "Cops", hidden until a chase
};

/// The highway's pick-ups, lights and police. On the road's car: PickUpSystem with its effects
/// "CoinEffect", "CoinsEffect", "LunchboxEffect" and the label "PassengerCountText" under the
/// road's "Canvas". The police car "Cops" (LockRotation) trailing the car, hidden. On every
/// passenger figure of `lanes`: PassengerManager and RandomCharacter with the models
/// "Character0".."Character2"; on every light of `lanes`: Test_Robot with its lamps "RedLight"
/// and "GreenLight", the countdown label "RobotText" and the bar "RobotBar".
GameScenePickUps buildGameScenePickUps(Engine& engine, const GameSceneRoad& road,
                                       const GameSceneLaneContent& lanes);

/// A traffic light as the highway has it, on `light` (a trigger tagged "Robot" across the road):
/// Test_Robot with its lamps "RedLight" and "GreenLight", the countdown label "RobotText" and the
/// bar "RobotBar". Fixtures dress their own lights with it; call it inside engine.building.
Test_Robot& dressTrafficLight(Engine& engine, Object& light);
