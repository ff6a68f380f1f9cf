#pragma once
#include <vector>

class Engine;
class LevelUIManager;
class Object;
class OpenWorldCoin;
class OpenWorldCurrencyManager;
class OpenWorldDropOff;
class OpenWorldMissionSystem;
class OpenWorldPassenger;
class OpenWorldRobot;
struct SharedServices;

/// What the economy builder made. Valid while the scene is being built.
struct OpenWorldSceneEconomy {
    OpenWorldMissionSystem* board = nullptr;
    OpenWorldCurrencyManager* wallet = nullptr;
    std::vector<OpenWorldPassenger*> pickUps;  // "PickUp_1"
    std::vector<OpenWorldDropOff*> dropOffs;   // "DropOff_1", "DropOff_2"
    std::vector<OpenWorldRobot*> lights;       // "Light_1"
    std::vector<OpenWorldCoin*> coins;         // "Coin_1"
    Object* wallEnd = nullptr;                 // "Wall_End", tagged "Obstruction"
};

/// The open world's taxi work and coins, on the avenue ahead of the car, in this order along +z:
/// the unarmed "DropOff_2"; "PickUp_1" (payout 3), paired with "DropOff_1" (payout 10); the light
/// "Light_1" (red in the scene, so green first); "Coin_1"; room for a cone and birds; and the
/// wall "Wall_End" tagged "Obstruction" across the road's end. The zones are long enough that a
/// car rolling through at walking pace stays in one for the load bar. Each point holds its bar
/// "LoadBar", its figure "Passenger" and its marker ("PickupIcon" / "DropoffIcon").
/// The mission board "OpenWorldMissionSystem" with its labels "MissionText1".."MissionText3" and
/// the wallet "OpenWorldCurrencyManager" with "Coins_Text", "Coins_Shadow" and "Passenger_Count"
/// under the "MainCNV" canvas; both refresh `levelPanel` after their experience grants.
OpenWorldSceneEconomy buildOpenWorldSceneEconomy(Engine& engine, const SharedServices& shared,
                                                 LevelUIManager& levelPanel);
