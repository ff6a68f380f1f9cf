#pragma once

class Engine;
class Object;
class PickUpSystem;

/// What the pick-up builder made, for later builders to wire to (the tutorial dialogs listen to
/// the events EnterPassengerCollect, EnterRobot and CaughtAtRobot of `pickUps`; the ability, run
/// end and daily reward fill its links). Valid while the scene is being built.
struct GameScenePickUps {
    PickUpSystem* pickUps = nullptr;  // on "PLAYER_VEHICLE"
    Object* cops = nullptr;           // "Cops", hidden until a chase
};

/// The highway's pick-ups, lights and police. On "PLAYER_VEHICLE": PickUpSystem with its effects
/// "CoinEffect", "CoinsEffect", "LunchboxEffect" and the label "PassengerCountText" under the
/// "Canvas". The police car "Cops" (LockRotation) trailing the car, hidden. On every segment's
/// "Road<k>/PickUpPoint/Passenger": PassengerManager and RandomCharacter with the models
/// "Character0".."Character2"; on "Road<k>/Robot": Test_Robot with its lamps "RedLight" and
/// "GreenLight", the countdown label "RobotText" and the bar "RobotBar". Call after the lane
/// content.
GameScenePickUps buildGameScenePickUps(Engine& engine);
