#pragma once
#include <vector>

class BirdFlockTrigger;
class Engine;
class NPCPatrol;
class fruitstandVFXcontroller;

/// What the ambient builder made. Valid while the scene is being built.
struct OpenWorldSceneAmbient {
    BirdFlockTrigger* birds = nullptr;              // "Birds_1"
    std::vector<NPCPatrol*> walkers;                // "NPC_1".."NPC_3"
    fruitstandVFXcontroller* fruitStand = nullptr;  // "FruitStand_1"

    /// The birds' trigger across the road, after the cone.
    static constexpr float birdsZ = 240;
};

/// The open world's ambient life, none of it in the way of a drive down the avenue: the flock
/// "Birds_1" (a trigger across the road) with its birds "IdleBirds_1" above it and the take-off
/// effect "FlyEffect"; the walkers, each "NPC_<n>" holding its walker "Walker" and its route
/// "Waypoint_1".. on the pavements: "NPC_1" a circuit of four, "NPC_2" back and forth along four,
/// "NPC_3" back and forth on a single waypoint (it walks there and stands); the fruit stand
/// "FruitStand_1" (solid) off the left side with its "Fruit" and the burst "FruitVFX". The copies
/// of the effects remove themselves; "CloneCount" tells `state` how many are alive.
OpenWorldSceneAmbient buildOpenWorldSceneAmbient(Engine& engine);
