#pragma once
#include <array>

class Engine;
class cleanUpglitches;
class shootingrangetarget;

/// What the targets' builder made. Valid while the scene is being built.
struct ShootingRangeSceneTargets {
    std::array<shootingrangetarget*, 5> targets{};  // "Target_1" .. "Target_5", left to right
    cleanUpglitches* backstop = nullptr;            // "Backstop"
    cleanUpglitches* floor = nullptr;               // "Floor"
};

/// Five target cars "Target_1" to "Target_5", twenty units from the tank at -35, -20, 0, +20
/// and +35 degrees, each broadside to it: the intact car "Target_N_Body" (its box is the
/// target's ThisCol, 1.6 high), the hidden wreck "Target_N_Wreck" (its lower box, 0.8 high,
/// stays on after the hit), the coin burst "Target_N_Coins". Behind them the kill volume
/// "Backstop" (a wall 45 ahead, wider and higher than any aim reaches) and under them "Floor",
/// so every shell that misses ends in an "Explosion" instead of flying on.
ShootingRangeSceneTargets buildShootingRangeSceneTargets(Engine& engine);
