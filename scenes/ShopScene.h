#pragma once

class Engine;
struct GameConfig;

/// Builds "Shop_Scene", the garage: the canvas, the shared services, the effects, the car rig,
/// the camera and drag region, the screen, the slogan editor, the ability panel and the
/// catalogue entries, each builder taking what the earlier ones made.
/// Checks the catalogue and the rig it built and throws std::logic_error naming the first problem.
void buildShopScene(Engine& engine, const GameConfig& config);
