#pragma once

class Engine;
class Object;

/// What the avenue builder made. Valid while the scene is being built.
struct OpenWorldSceneAvenue {
    Object* road = nullptr;      // "Avenue"
    Object* garage = nullptr;    // "Garage"
    Object* loadShop = nullptr;  // "LoadShop", the garage's trigger volume

    /// The road runs along +z from behind the car's start; x = 0 is its middle.
    static constexpr float roadWidth = 12;
    static constexpr float roadStartZ = -40;
    static constexpr float roadEndZ = 400;
};

/// The test avenue of "OpenWorldTest": the road "Avenue" (no collider: the car drives on the
/// ground plane), and off its left side at z = 30 the garage building "Garage" (solid) with, between
/// it and the road, its trigger volume "LoadShop" that opens the garage. Behind the car's start
/// (z < 0) the road is left free for the range entry; ahead of it, for the open world's points.
OpenWorldSceneAvenue buildOpenWorldSceneAvenue(Engine& engine);
