#include "scenes/GameSceneRoad.h"

#include <string>

#include "highway/FollowObject.h"
#include "highway/RoadSpawner.h"
#include "highway/SpawnManager.h"
#include "highway/TestCameraFollow.h"
#include "highway/TestCharacterController.h"
#include "highway/TestKeepCentred.h"
#include "highway/Test_Floating_Origin.h"
#include "highway/Test_LaneElements.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/PointerEvents.h"
#include "platform/Rigidbody.h"
#include "platform/Text.h"

namespace {

constexpr float kLaneWidth = GameSceneRoad::laneWidth;
constexpr float kSegmentLength = GameSceneRoad::segmentLength;
constexpr float kRoadWidth = 5 * kLaneWidth;
constexpr Vec3 kCarSize{1.8f, 1, 4};  // narrower than a lane, so neighbouring lanes never touch

ParticleEffect& addEffect(Engine& engine, Object& parent, const char* name, Vec3 localPosition,
                          bool looping) {
    Object& o = engine.createObject(name, &parent);
    o.transform().setLocalPosition(localPosition);
    auto& effect = o.addComponent<ParticleEffect>();
    effect.looping = looping;
    effect.duration = looping ? 5 : 0.5;  // drift smoke is a short puff per lane change
    return effect;
}

Object& buildCar(Engine& engine, GameSceneRoad& out) {
    TestCharacterController& driver = buildGameSceneCar(engine);
    out.car = &driver.object();
    out.controller = &driver;
    return driver.object();
}

void buildRoad(Engine& engine, GameSceneRoad& out) {
    Object& pool = engine.createObject("RoadSpawner");
    auto& spawner = pool.addComponent<RoadSpawner>();
    spawner.offset = kSegmentLength;
    out.controller->spawnManager = &pool.addComponent<SpawnManager>();
    out.roadSpawner = &spawner;

    for (int i = 0; i < GameSceneRoad::segmentCount; ++i) {
        Object& segment = engine.createObject("Road" + std::to_string(i));
        segment.transform().setPosition({0, -0.5f, i * kSegmentLength});
        segment.addComponent<Test_LaneElements>();
        // The hand-off lies just past the end of the segment, where the car's nose reaches it
        // as the car's centre leaves the segment: this one is then the rearmost and moves to
        // the front, never from under the car.
        Object& trigger = engine.createObject("ModuleCollision", &segment);
        trigger.setTag("Module Collision");
        trigger.transform().setLocalPosition({0, 1, kSegmentLength + kCarSize.z / 2 + 0.5f});
        trigger.addComponent<BoxCollider>(Vec3{kRoadWidth, 2, 1}).isTrigger = true;
        spawner.roads.push_back(&segment);
        out.segments.push_back(&segment);
    }
}

void buildCamera(Engine& engine, GameSceneRoad& out) {
    Object& camera = engine.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.addComponent<Camera>();
    auto& follow = camera.addComponent<TestCameraFollow>();
    follow.player = out.car;
    camera.transform().setPosition({0, 0.5f + follow.yOffset, follow.zOffset});
    camera.transform().setEulerAngles({10, 0, 0});
    out.camera = &camera;
}

void buildBrakeControl(Engine& engine, GameSceneRoad& out) {
    Object& canvas = engine.createObject("Canvas");
    canvas.addComponent<Canvas>();
    Object& button = engine.createObject("breakButton", &canvas);
    auto& pad = button.addComponent<PointerEvents>();
    Handle<TestCharacterController> driver = out.controller;
    pad.onDown.addListener([driver, e = &engine] {
        if (require(*e, driver, "breakButton: the car's TestCharacterController")) driver->BreakPadDown();
    });
    pad.onUp.addListener([driver, e = &engine] {
        if (require(*e, driver, "breakButton: the car's TestCharacterController")) driver->BreakPadUp();
    });
    // A child of the button, so that it shows and hides with it.
    Object& prompt = engine.createObject("BreakInstruction", &button);
    auto& text = prompt.addComponent<Text>();
    text.text = "TAP!";

    out.controller->breakButton = &button;
    out.controller->BreakInstruction = &text;
    out.canvas = &canvas;
    out.breakButton = &button;
    out.breakInstruction = &text;
}

// Watches the car's distance along the road only: x stays 0, so a shift never moves the car
// or the traffic out of their lanes between the shift and their next movement step. Made after
// the car, so it follows the car's position of the same frame.
void buildOriginWatch(Engine& engine, GameSceneRoad& out) {
    Object& watch = engine.createObject("FloatingOrigin");
    watch.addComponent<FollowObject>().followme = out.car;
    watch.addComponent<TestKeepCentred>();
    auto& origin = watch.addComponent<Test_Floating_Origin>();
    origin.Road_Spawner = out.roadSpawner;
    out.floatingOrigin = &origin;
}

}  // namespace

TestCharacterController& buildGameSceneCar(Engine& engine) {
    Object& car = engine.createObject("PLAYER_VEHICLE");
    car.setTag("Player");
    car.transform().setPosition({0, 0.5f, 0});
    car.addComponent<BoxCollider>(kCarSize);
    car.addComponent<BoxCollider>(kCarSize).isTrigger = true;
    car.addComponent<Rigidbody>().isKinematic = true;
    car.addComponent<Animator>("Driving");

    auto& driver = car.addComponent<TestCharacterController>();
    driver.movementSpeed = 5;
    for (int lane = 0; lane < 5; ++lane) driver.LanesX[size_t(lane)] = (lane - 2) * kLaneWidth;
    driver.DriftingSmokeL = &addEffect(engine, car, "DriftingSmokeL", {-0.8f, -0.4f, -1.8f}, false);
    driver.DriftingSmokeR = &addEffect(engine, car, "DriftingSmokeR", {0.8f, -0.4f, -1.8f}, false);
    driver.Speedlines = &addEffect(engine, car, "Speedlines", {0, 1, 6}, true);
    return driver;
}

GameSceneRoad buildGameSceneRoad(Engine& engine) {
    GameSceneRoad out;
    engine.building([&] {
        buildCar(engine, out);
        buildRoad(engine, out);
        buildCamera(engine, out);
        buildBrakeControl(engine, out);
        buildOriginWatch(engine, out);
    });
    return out;
}
