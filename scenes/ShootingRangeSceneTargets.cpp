#include "scenes/ShootingRangeSceneTargets.h"

#include <cmath>
#include <string>

#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/Renderer.h"
#include "range/shootingrangetarget.h"
#include "shell/cleanUpglitches.h"

namespace {

constexpr float kTargetDistance = 20;
constexpr float kTargetDegrees[] = {-35, -20, 0, 20, 35};

// A burst that removes itself once played, so explosions don't pile up over a game.
NamedTemplate explosionTemplate() {
    return {"Explosion", [](Object& root) {
                auto& burst = root.addComponent<ParticleEffect>();
                burst.looping = false;
                burst.duration = 1;
                burst.playOnEnable = true;
                root.engine().destroy(root, 2.0);
            }};
}

shootingrangetarget& buildTarget(Engine& engine, int number, float degrees) {
    const std::string name = "Target_" + std::to_string(number);
    const float radians = degrees * 3.14159265f / 180.0f;
    Object& target = engine.createObject(name);
    target.transform().setPosition(
        {kTargetDistance * std::sin(radians), 0, kTargetDistance * std::cos(radians)});
    target.transform().setEulerAngles({0, degrees, 0});
    // Both boxes sit on the target's own object, where the shells' collisions are told.
    auto& intact = target.addComponent<BoxCollider>(Vec3{4.5f, 1.6f, 2}, Vec3{0, 0.8f, 0});
    target.addComponent<BoxCollider>(Vec3{4.5f, 0.8f, 2}, Vec3{0, 0.4f, 0});

    Object& body = engine.createObject(name + "_Body", &target);
    body.addComponent<Renderer>().mesh = "TargetCar";
    Object& wreck = engine.createObject(name + "_Wreck", &target);
    wreck.addComponent<Renderer>().mesh = "TargetWreck";
    wreck.setActive(false);
    Object& coins = engine.createObject(name + "_Coins", &target);
    coins.transform().setLocalPosition({0, 1.5f, 0});
    auto& burst = coins.addComponent<ParticleEffect>();
    burst.looping = false;
    burst.duration = 1.5;

    auto& logic = target.addComponent<shootingrangetarget>();
    logic.Explosion = explosionTemplate();
    logic.Coins = &burst;
    logic.CarBody = &body;
    logic.Carwreck = &wreck;
    logic.ThisCol = &intact;
    return logic;
}

cleanUpglitches& killVolume(Engine& engine, const char* name, Vec3 position, Vec3 size) {
    Object& o = engine.createObject(name);
    o.transform().setPosition(position);
    o.addComponent<BoxCollider>(size);
    auto& volume = o.addComponent<cleanUpglitches>();
    volume.Explosion = explosionTemplate();
    return volume;
}

}  // namespace

ShootingRangeSceneTargets buildShootingRangeSceneTargets(Engine& engine) {
    ShootingRangeSceneTargets out;
    engine.building([&] {
        for (int i = 0; i < 5; ++i) out.targets[size_t(i)] = &buildTarget(engine, i + 1, kTargetDegrees[i]);
        // The aim reaches 40.5 degrees either way and 15.5 up: at 45 ahead that is 38.5 to the
        // side and 14 up; a shell aimed down meets the floor before the targets' far side.
        out.backstop = &killVolume(engine, "Backstop", {0, 15, 45}, {120, 40, 2});
        out.floor = &killVolume(engine, "Floor", {0, -1.3f, 25}, {120, 2, 60});
    });
    return out;
}
