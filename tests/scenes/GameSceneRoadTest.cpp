// "Game_Scene" as built: the car, the road pool, the brake pad and the origin watch, driven
// through the engine with the scene's own objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "highway/AbilitySystem.h"
#include "highway/CurrencySystem.h"
#include "highway/FollowObject.h"
#include "highway/RoadSpawner.h"
#include "highway/TestCameraFollow.h"
#include "highway/TestCharacterController.h"
#include "highway/TestKeepCentred.h"
#include "highway/Test_Floating_Origin.h"
#include "highway/Test_LaneElements.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/ParticleEffect.h"
#include "platform/Physics.h"
#include "platform/Pointer.h"
#include "platform/Rigidbody.h"
#include "platform/Text.h"
#include "scenes/Scenes.h"
#include "support/AllocationCounter.h"
#include "support/HighwayFixture.h"
#include "support/State.h"
#include "support/TutorialsSeen.h"

namespace {

constexpr double kFrame = 1.0 / 30;

struct GameScene : HighwayFixture {
    Vec3 carPosition() { return car().transform().position(); }
    StateFields state() { return stateOf(engine); }
};

TEST(GameSceneRoad, CarRoadAndControlsAsTheGameNeedsThem) {
    GameScene s;
    Object& car = s.object("PLAYER_VEHICLE");
    EXPECT_EQ(car.tag(), "Player");
    EXPECT_EQ(s.engine.findWithTag("Player"), &car);
    auto colliders = car.getComponents<Collider>();
    ASSERT_EQ(colliders.size(), 2u);
    EXPECT_NE(colliders[0]->isTrigger, colliders[1]->isTrigger);  // one solid, one trigger
    ASSERT_NE(car.getComponent<Rigidbody>(), nullptr);
    EXPECT_TRUE(car.getComponent<Rigidbody>()->isKinematic);

    auto& d = s.driver();
    EXPECT_EQ(d.LanesX, (std::array<float, 5>{-5, -2.5f, 0, 2.5f, 5}));
    EXPECT_EQ(d.MoveFromLane, 2);
    EXPECT_NEAR(d.movementSpeed, 5, 0.01);
    EXPECT_TRUE(d.game_over);  // held on the home screen until play
    ASSERT_TRUE(d.Speedlines && d.DriftingSmokeL && d.DriftingSmokeR && d.spawnManager);
    EXPECT_EQ(d.breakButton.get(), &s.object("breakButton"));
    EXPECT_FALSE(s.object("breakButton").activeSelf());
    EXPECT_EQ(d.BreakInstruction.get(), s.object("BreakInstruction").getComponent<Text>());

    auto& road = s.road();
    ASSERT_GE(road.roads.size(), 6u);
    for (size_t i = 0; i < road.roads.size(); ++i) {
        Object& seg = *road.roads[i];
        EXPECT_EQ(seg.name(), "Road" + std::to_string(i));
        EXPECT_EQ(seg.transform().position(), (Vec3{0, -0.5f, 20.f * float(i)}));
        EXPECT_NE(seg.getComponent<Test_LaneElements>(), nullptr);
        auto* trigger = seg.getComponentInChildren<Collider>();
        ASSERT_NE(trigger, nullptr) << seg.name();
        EXPECT_TRUE(trigger->isTrigger);
        EXPECT_EQ(trigger->object().tag(), "Module Collision");
    }

    // The origin watch follows the car first, then pins x, then shifts.
    auto* origin = s.engine.findObjectOfType<Test_Floating_Origin>();
    ASSERT_NE(origin, nullptr);
    auto& comps = origin->object().components();
    ASSERT_EQ(comps.size(), 3u);
    EXPECT_NE(dynamic_cast<FollowObject*>(comps[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<TestKeepCentred*>(comps[1].get()), nullptr);
    EXPECT_EQ(origin->Road_Spawner.get(), &road);
}

// Drives through a whole origin shift, checking every frame that the road stays one unbroken
// line of segments ahead of the car and that the shift brings everything back together.
TEST(GameSceneRoad, EndlessRoadAndOriginShiftWhileDriving) {
    GameScene s;
    s.startRun();
    auto& road = s.road();
    Object& car = s.object("PLAYER_VEHICLE");
    Object& camera = s.object("Main Camera");
    int shifts = 0;
    float lastZ = s.carPosition().z;
    for (int frame = 0; frame < 30 * 60; ++frame) {
        s.frames(1);
        Vec3 p = s.carPosition();
        if (p.z < lastZ) {
            ++shifts;
            EXPECT_LT(lastZ, 500.5f);
            EXPECT_GT(lastZ + 0.5f, 500);
            EXPECT_EQ(p.z, 0) << "the car is the watched object's z";
            EXPECT_EQ(p.x, 0) << "the car keeps its lane";
            EXPECT_EQ(camera.transform().position().z, car.transform().position().z - 10);
        }
        lastZ = p.z;
        for (size_t i = 1; i < road.roads.size(); ++i)
            ASSERT_NEAR(road.roads[i]->transform().position().z - road.roads[i - 1]->transform().position().z,
                        20, 1e-3)
                << "frame " << frame;
        Vec3 rear = road.roads.front()->transform().position();
        Vec3 front = road.roads.back()->transform().position();
        ASSERT_LE(rear.z, p.z) << "frame " << frame;        // the car is never behind the road
        ASSERT_GE(front.z, p.z + 80) << "frame " << frame;  // and the road goes on ahead
        ASSERT_EQ(rear.x, 0);
        ASSERT_EQ(rear.y, -0.5f);
    }
    EXPECT_EQ(shifts, 1);
    // Speed from 5, +1 every 4 s.
    EXPECT_NEAR(s.driver().movementSpeed, 5 + 60 / 4.0, 0.01);
}

TEST(GameSceneRoad, BrakePadHeldAndReleased) {
    GameScene s;
    s.startRun();
    Object& button = s.object("breakButton");
    button.setActive(true);  // shown by a pick-up point or a light in the full game
    s.frames(1);             // on screen from its first frame
    float speed = s.driver().movementSpeed;
    ASSERT_TRUE(s.engine.input().pointer().pointerDown(button));
    s.frames(1);
    EXPECT_TRUE(s.driver().isBraking);
    EXPECT_EQ(s.driver().movementSpeed, 0);
    float z = s.carPosition().z;
    s.frames(30);
    EXPECT_EQ(s.carPosition().z, z);
    ASSERT_TRUE(s.engine.input().pointer().pointerUp(button));
    s.frames(1);
    EXPECT_FALSE(s.driver().isBraking);
    EXPECT_FALSE(button.activeSelf());
    EXPECT_NEAR(s.driver().movementSpeed, speed + 1 / 120.0, 1e-4);
}

TEST(GameSceneRoad, StateFields) {
    GameScene s;
    s.driver().Speedlines->play();
    auto st = s.state();
    for (const char* f : {"car.x", "car.y", "car.z", "lane", "target_lane", "speed", "max_speed", "game_over",
                          "braking", "sliding", "clear_lane", "speedlines"})
        EXPECT_EQ(st.count(f), 1u) << f;
    EXPECT_EQ(st["car.y"], "0.5");
    EXPECT_EQ(st["lane"], "2");
    EXPECT_EQ(st["max_speed"], "40");
    EXPECT_EQ(st["game_over"], "true");
    EXPECT_EQ(st["clear_lane"], "2");
    EXPECT_EQ(st["speedlines"], "true");
}

// Driving at full speed, sliding between lanes, moving segments and shifting the origin
// allocate nothing. (The slides are asked for through the fields: feeding input is the
// driver's business, not the frame's.)
// A frame in which something happens (a segment moves and refills, a coin is taken, a traffic
// car leaves smoke that comes and goes) may allocate; every other frame must not. A per-frame
// allocation anywhere in the scene's components would show in those frames.
TEST(GameSceneRoad, SteadyFramesAllocateNothing) {
    GameScene s;
    s.startRun();
    auto& d = s.driver();
    d.movementSpeed = 40;
    s.frames(300);  // the physics lists grow to the road's size in the first seconds
    int moves = 0;
    int steadyFrames = 0;
    int steadyFramesThatAllocate = 0;
    Object* rear = s.road().roads.front().get();
    auto* coins = s.engine.findObjectOfType<CurrencySystem>();
    ASSERT_NE(coins, nullptr);
    for (int i = 0; i < 30 * 20; ++i) {  // 20 s at 40: 40 segment moves and one shift
        if (i % 40 == 0 && !d.LerpSwipe) {
            d.MoveToLane = d.MoveFromLane == 2 ? 3 : 2;
            d.LerpSwipe = true;
        }
        const int coinsBefore = coins->run_amount;
        const size_t objectsBefore = s.engine.objects().size();
        CountAllocations count;
        s.engine.frame(kFrame);
        bool event = coins->run_amount != coinsBefore || s.engine.objects().size() != objectsBefore;
        if (s.road().roads.front().get() != rear) {
            ++moves;
            rear = s.road().roads.front().get();
            event = true;
        }
        if (event) continue;
        ++steadyFrames;
        steadyFramesThatAllocate += count.count() > 0;
    }
    EXPECT_EQ(steadyFramesThatAllocate, 0) << "of " << steadyFrames << " steady frames";
    EXPECT_GT(steadyFrames, 300);
    EXPECT_GE(moves, 39);
    EXPECT_LT(s.carPosition().z, 400);  // 880 units driven: one shift
}

}  // namespace
