#pragma once
// The content of the highway's road segments, as buildGameSceneLaneContent makes it. Builders of
// other highway subsystems get these objects from the GameSceneLaneContent it returns and add
// their own components to them; the names, tags and child order below are what the driver and
// the scenario scripts read.
//
//   Road<k>                     k = 0..6, the segments of buildGameSceneRoad; Test_LaneElements
//   ├── ModuleCollision         (the road builder's segment trigger, "Module Collision")
//   ├── Obstacle0 .. Obstacle4  one obstacle slot per lane (SpawnedObsticles), hidden until a
//   │                           refill draws it; its kind per lane is laneObstacleKind(k, lane):
//   │      barrier      tag "Obstruction", a solid box
//   │      traffic car  tag "Obstruction", a solid box, a trigger box, a kinematic Rigidbody and
//   │                   ObstructionTraffic (faces +z, drives towards -z, at the car)
//   │      pothole      tag "Pothole", a trigger box
//   ├── CoinRow                 tag "CoinRow" (spawnedcoins); children Coin0 .. Coin4, each a
//   │                           trigger tagged "Coin"
//   ├── PickUpPoint             untagged (spawnedpassengerpickup); placed on an edge lane;
//   │   ├── [0] PickUpZone      the trigger tagged "PickUpPoint"
//   │   └── [1] Passenger       the roadside passenger figure (no components here)
//   ├── AbilityPickup           tag "AbilityPickup", a trigger (abilityObject); children, all
//   │   │                       hidden but the one the car's ability picks at the first frame:
//   │   ├── AbilityObjectSpeedBoost
//   │   ├── AbilityObjectShield
//   │   ├── AbilityObject2X
//   │   └── AbilityObjectCooldrink
//   ├── LunchBox                only on Road5: the cooler box, a trigger tagged "LunchBox"
//   │                           (ObjectCoolerbox)
//   ├── Robot                   only on Road2, Road4 and Road6: the traffic light, a trigger
//   │                           tagged "Robot" across the road (RobotComponent); hidden from the
//   │                           first frame, shown by a refill with chance 20 %; lamps and label
//   │                           are for the traffic-light builder to add as its children
//   └── Scenery                 SceneryParentObject; a refill may replace its one child by
//                               "Scenery0", "Scenery1" or "Scenery2" (three templates in turn)
//
// Lane content sits at local z = 2 of its segment (Lanes), obstacles at a drawn local z from
// -4 to 7, the light's trigger at local z 11 to 17. Until its first refill a segment shows what
// the scene gives it: coin rows in lane 2 on Road1 to Road6, a few barriers and potholes outside
// lane 2 from Road2 on, no traffic car and nothing in lane 2 that could reach the parked car.
#include <functional>
#include <vector>

class Engine;
class Object;
class Test_LaneElements;
struct GameSceneRoad;

/// What stands in an obstacle slot of the highway.
enum class LaneObstacleKind { Barrier, TrafficCar, Pothole };

/// The kind of obstacle segment "Road<segment>" holds in `lane` (0 to 4): one traffic car per
/// segment, a pothole on odd segments, barriers elsewhere.
LaneObstacleKind laneObstacleKind(int segment, int lane);

/// What the lane-content builder made, for the builders that dress it. Valid while the scene is
/// being built.
struct GameSceneLaneContent {
    struct Segment {
        Test_LaneElements* lanes = nullptr;  // on "Road<k>"
        Object* passenger = nullptr;         // "Road<k>/PickUpPoint/Passenger"
        Object* light = nullptr;             // "Road<k>/Robot", or nullptr where the segment has none
    };
    /// One per segment, in the road's order ("Road0" first).
    std::vector<Segment> segments;
    /// Every obstacle slot tagged "Obstruction" (barriers and traffic cars), segment by segment.
    std::vector<Object*> obstructions;
};

/// Fills every segment of `road` with the content above and sets its Test_LaneElements: lanes,
/// obstacle slots, coin row, pick-up point, ability pickup and looks, cooler box, light, scenery
/// with three templates, the enabling flags per segment.
GameSceneLaneContent buildGameSceneLaneContent(Engine& engine, const GameSceneRoad& road);
