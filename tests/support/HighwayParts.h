#pragma once
// Highway parts for fixtures, made by the scene's own sub-builders, so a fixture's car or light is
// the one the game has. For test binaries that link the scenes library.
#include <string>

#include "highway/TestCharacterController.h"
#include "highway/Test_Robot.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "scenes/GameScenePickUps.h"
#include "scenes/GameSceneRoad.h"

/// The player's car as Game_Scene has it (buildGameSceneCar), built at once.
inline TestCharacterController& makePlayerCar(Engine& engine) {
    TestCharacterController* driver = nullptr;
    engine.building([&] { driver = &buildGameSceneCar(engine); });
    return *driver;
}

/// A traffic light at `position`: a trigger box of `size` tagged "Robot", dressed as Game_Scene
/// dresses its lights (dressTrafficLight), red from its first enable when `red`, else green.
inline Test_Robot& makeTrafficLight(Engine& engine, const std::string& name, Vec3 position, Vec3 size,
                                    bool red) {
    Test_Robot* light = nullptr;
    engine.building([&] {
        Object& o = engine.createObject(name);
        o.setTag("Robot");
        o.transform().setPosition(position);
        o.addComponent<BoxCollider>(size).isTrigger = true;
        light = &dressTrafficLight(engine, o);
        light->ChanceOfRed = red ? -1.0f : 1.0f;  // a draw in [0, 1] is always / never above it
    });
    return *light;
}
