/*
 * Adds the pick-up side of the highway to objects that the road and lane-content builders have
 * already made. The car comes first: it gets PickUpSystem, which then receives the police car.
 * After that one loop over the lane segments dresses passenger figures and traffic lights.
 * Components are joined by plain pointers set here, so both earlier builders have to run before
 * this one.
 */
#include "scenes/GameScenePickUps.h"

#include <string>

#include "highway/LockRotation.h"
#include "highway/PassengerManager.h"
#include "highway/PickUpSystem.h"
#include "highway/RandomCharacter.h"
#include "highway/Test_Robot.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/ParticleEffect.h"
#include "platform/Text.h"
#include "scenes/GameSceneLaneContent.h"
#include "scenes/GameSceneRoad.h"

namespace {

// Each clip name is used twice, for its length and in a component's field; the shared constant
// keeps the two equal.
constexpr const char* kPointClip = "pickup_point";
constexpr const char* kPassengerClip = "passenger_collect";
constexpr const char* kSirenClip = "police_siren";
constexpr int kCharacterModels = 3;
// The figure stands beside its edge lane, off the road, facing it.
constexpr float kRoadsideOffset = 2;

// A one-shot effect of duration 1, parented to the car so that it travels along, 1 above the car's
// origin.
ParticleEffect& addBurst(Engine& engine, Object& car, const char* name) {
    Object& o = engine.createObject(name, &car);
    o.transform().setLocalPosition({0, 1, 0});
    auto& effect = o.addComponent<ParticleEffect>();
    effect.looping = false;
    effect.duration = 1;
    return effect;
}

PickUpSystem& buildCarSide(Engine& engine, Object& car, Object* canvas) {
    auto& pickUps = car.addComponent<PickUpSystem>();
    pickUps.CoinEffect = &addBurst(engine, car, "CoinEffect");
    pickUps.CoinsEffect = &addBurst(engine, car, "CoinsEffect");
    pickUps.LunchboxEffect = &addBurst(engine, car, "LunchboxEffect");
    pickUps._coinCollectClip = kPointClip;
    pickUps._passengerCollectClip = kPassengerClip;
    pickUps.PassengerCountText = &engine.createObject("PassengerCountText", canvas).addComponent<Text>();
    return pickUps;
}

// Stands on its own instead of under the car, and starts trailDistance behind it: the car drives
// towards +z, so the distance is subtracted from z. Needs the finished PickUpSystem, which gets
// the link to it.
Object& buildPolice(Engine& engine, Object& car, PickUpSystem& pickUps) {
    Object& cops = engine.createObject("Cops");
    cops.transform().setPosition(car.transform().position() - Vec3{0, 0, LockRotation::trailDistance});
    auto& trail = cops.addComponent<LockRotation>();
    trail.Player = &car;
    trail.policesirenClip = kSirenClip;
    cops.setActive(false);  // hidden before its first enable: no siren at the start
    pickUps.Cops = &cops;
    return cops;
}

// Pose markers shared by every figure; only their local pose is read.
struct Poses {
    Object* left = nullptr;
    Object* right = nullptr;
};

// One left and one right marker serve the figures of all segments. They mirror each other: x = -2
// with a turn of 90 degrees, x = 2 with -90.
Poses buildPoses(Engine& engine) {
    Object& root = engine.createObject("PassengerPoses");
    Poses p;
    p.left = &engine.createObject("LeftStartPos", &root);
    p.left->transform().setLocalPosition({-kRoadsideOffset, 0, 0});
    p.left->transform().setLocalEulerAngles({0, 90, 0});
    p.right = &engine.createObject("RightStartPos", &root);
    p.right->transform().setLocalPosition({kRoadsideOffset, 0, 0});
    p.right->transform().setLocalEulerAngles({0, -90, 0});
    return p;
}

// The models start inactive, so a figure shows none of them until one is activated. Their order in
// Characters matches the number in their names.
void dressFigure(Engine& engine, Object& figure, const Poses& poses) {
    auto& manager = figure.addComponent<PassengerManager>();
    manager.LeftStartPos = poses.left;
    manager.RightStartPos = poses.right;
    auto& look = figure.addComponent<RandomCharacter>();
    for (int i = 0; i < kCharacterModels; ++i) {
        Object& model = engine.createObject("Character" + std::to_string(i), &figure);
        model.setActive(false);
        look.Characters.push_back(&model);
    }
}

}  // namespace

// Lamps, label and bar become children of the light, so they show and hide with it when a refill
// switches the segment's light.
Test_Robot& dressTrafficLight(Engine& engine, Object& light) {
    auto& robot = light.addComponent<Test_Robot>();
    robot.RedLight = &engine.createObject("RedLight", &light);
    robot.GreenLight = &engine.createObject("GreenLight", &light);
    Object& label = engine.createObject("RobotText", &light);
    label.addComponent<Text>();
    robot.RobotTextObject = &label;
    Object& bar = engine.createObject("RobotBar", &light);
    bar.addComponent<Image>();
    robot.ImageBAR = &bar;
    return robot;
}

GameScenePickUps buildGameScenePickUps(Engine& engine, const GameSceneRoad& road,
                                       const GameSceneLaneContent& lanes) {
    GameScenePickUps out;
    // Lengths are set ahead of the build, and so also when the car turns out to be missing.
    engine.audio().setClipLength(kPointClip, 0.5);
    engine.audio().setClipLength(kPassengerClip, 0.8);
    engine.audio().setClipLength(kSirenClip, 8);
    engine.building([&] {
        Object* car = road.car;
        // Without a car nothing is built, figures and lights included, and both pointers in the
        // result stay null.
        if (!require(engine, car, "buildGameScenePickUps: the car \"PLAYER_VEHICLE\"")) return;
        out.pickUps = &buildCarSide(engine, *car, road.canvas);
        out.cops = &buildPolice(engine, *car, *out.pickUps);

        // Made before the loop, because every figure's manager stores pointers to these two
        // markers.
        Poses poses = buildPoses(engine);
        for (const GameSceneLaneContent::Segment& segment : lanes.segments) {
            if (segment.passenger) dressFigure(engine, *segment.passenger, poses);
            // Null on segments without a light, so with lights on Road2, Road4 and Road6 this runs
            // three times.
            if (segment.light) dressTrafficLight(engine, *segment.light);
        }
    });
    return out;
}
