// "Game_Scene"'s lane content as built: the object tree other builders find by name, a parked
// car that nothing reaches, refills around the wandering open lane while driving, oncoming
// traffic, and the collaborator sources.
#include <gtest/gtest.h>

#include <map>

#include "highway/AbilitySystem.h"
#include "highway/BasicDailyReward.h"
#include "highway/ObstructionTraffic.h"
#include "highway/RoadSpawner.h"
#include "highway/TestCharacterController.h"
#include "highway/Test_HighScore.h"
#include "highway/Test_LaneElements.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/Pointer.h"
#include "scenes/GameSceneLaneContent.h"
#include "scenes/GameSceneRoad.h"
#include "scenes/Scenes.h"
#include "support/HighwayFixture.h"
#include "support/RunTaxi.h"
#include "support/State.h"
#include "support/TutorialsSeen.h"

namespace {

// The runs drive through whatever stands on the road (these tests watch the road, not crashes).
struct Highway : HighwayFixture {
    explicit Highway(const std::function<void(Engine&)>& beforeFirstFrame = nullptr)
        : HighwayFixture(1, beforeFirstFrame) {}
    Test_LaneElements& lanes(int k) {
        return *object("Road" + std::to_string(k)).getComponent<Test_LaneElements>();
    }
    std::string state(const std::string& field) { return stateField(stateOf(engine), field); }
};

const char* tagOf(LaneObstacleKind kind) {
    return kind == LaneObstacleKind::Pothole ? "Pothole" : "Obstruction";
}

TEST(GameSceneLaneContent, EverySegmentHoldsItsContentUnderStableNames) {
    Highway s;
    std::map<LaneObstacleKind, int> kinds;
    for (int k = 0; k < 7; ++k) {
        const std::string road = "Road" + std::to_string(k);
        Test_LaneElements& lanes = s.lanes(k);
        ASSERT_EQ(lanes.Lanes.size(), 5u) << road;
        ASSERT_EQ(lanes.SpawnedObsticles.size(), 5u) << road;
        for (int lane = 0; lane < 5; ++lane) {
            Object& slot = s.object(road + "/Obstacle" + std::to_string(lane));
            LaneObstacleKind kind = laneObstacleKind(k, lane);
            ++kinds[kind];
            EXPECT_EQ(lanes.SpawnedObsticles[size_t(lane)].get(), &slot);
            EXPECT_EQ(slot.tag(), tagOf(kind)) << slot.path();
            EXPECT_EQ(slot.getComponent<ObstructionTraffic>() != nullptr,
                      kind == LaneObstacleKind::TrafficCar)
                << slot.path();
            bool solid = false;
            for (Collider* c : slot.getComponents<Collider>()) solid |= !c->isTrigger;
            EXPECT_EQ(solid, kind != LaneObstacleKind::Pothole) << slot.path();
            EXPECT_EQ(lanes.Lanes[size_t(lane)].x, s.driver().LanesX[size_t(lane)]) << "lane " << lane;
        }
        Object& row = s.object(road + "/CoinRow");
        EXPECT_EQ(row.tag(), "CoinRow");
        ASSERT_EQ(row.transform().childCount(), 5u);
        for (Transform* coin : row.transform().children()) EXPECT_EQ(coin->object().tag(), "Coin");
        EXPECT_EQ(lanes.spawnedcoins.get(), &row);

        Object& point = s.object(road + "/PickUpPoint");
        EXPECT_EQ(lanes.spawnedpassengerpickup.get(), &point);
        ASSERT_EQ(point.transform().childCount(), 2u);
        EXPECT_EQ(point.transform().child(0)->object().tag(), "PickUpPoint");
        EXPECT_TRUE(point.transform().child(0)->object().getComponent<Collider>()->isTrigger);
        EXPECT_EQ(point.transform().child(1)->object().name(), "Passenger");

        Object& ability = s.object(road + "/AbilityPickup");
        EXPECT_EQ(ability.tag(), "AbilityPickup");
        EXPECT_TRUE(lanes.AbilityEnabled);
        for (const char* look :
             {"AbilityObjectSpeedBoost", "AbilityObjectShield", "AbilityObject2X", "AbilityObjectCooldrink"})
            EXPECT_FALSE(s.object(road + "/AbilityPickup/" + look).activeSelf()) << "car 0 has no ability";

        EXPECT_EQ(s.engine.find(road + "/LunchBox", true) != nullptr, k == 5) << road;
        EXPECT_EQ(lanes.LuncboxEnabled, k == 5);
        // The cooler box's first test comes before the daily reward has read its last claim,
        // which then allows one; the pick-up pays a box only while a claim is due.
        EXPECT_EQ(lanes.CanCollectLunchbox, k == 5) << road;
        Object* light = s.engine.find(road + "/Robot", true);
        EXPECT_EQ(light != nullptr, k == 2 || k == 4 || k == 6) << road;
        if (light) {
            EXPECT_EQ(light->tag(), "Robot");
            EXPECT_FALSE(light->activeSelf());
        }
        EXPECT_EQ(lanes.SceneryParentObject.get(), &s.object(road + "/Scenery"));
        EXPECT_EQ(lanes.SceneryTemplates.size(), 3u);
    }
    EXPECT_EQ(kinds[LaneObstacleKind::TrafficCar], 7) << "one traffic car a segment";
    EXPECT_GT(kinds[LaneObstacleKind::Pothole], 0);
    EXPECT_EQ(s.object("Road5/LunchBox").tag(), "LunchBox");
    EXPECT_EQ(s.state("segments"), "0,20,40,60,80,100,120");
}

// The car waits at (0, 0.5, 0) on the home screen: whatever the scene shows before its first
// refill, nothing tagged "Obstruction" comes near it, traffic included.
TEST(GameSceneLaneContent, NothingReachesTheParkedCar) {
    Highway s;
    Bounds car{{-0.9f, 0, -2}, {0.9f, 1, 2}};
    int obstructions = 0;
    for (int frame = 0; frame < 30 * 20; ++frame) {
        s.frames(1);
        for (Object* o : s.engine.findAllWithTag("Obstruction")) {
            if (frame == 0) ++obstructions;
            for (Collider* c : o->getComponents<Collider>())
                ASSERT_FALSE(c->bounds().intersects(car)) << o->path() << " at frame " << frame;
        }
    }
    EXPECT_GT(obstructions, 3) << "the road ahead is not empty";
    EXPECT_EQ(s.car().transform().position(), (Vec3{0, 0.5f, 0}));
    EXPECT_EQ(s.road().roads.front()->name(), "Road0") << "no refill while parked";
}

// At top speed every lane but the open one shows its obstacle, and the open lane gets the
// pick-up point on an edge, else an ability pickup, a cooler box or coins.
TEST(GameSceneLaneContent, RefillsAroundTheWanderingOpenLaneWhileDriving) {
    Highway s;
    s.startRun();
    s.driver().movementSpeed = s.driver().maxMovementSpeed;
    std::map<int, int> openLanes;
    int refills = 0;
    // Each refill of the rearmost segment, checked once its five lanes are in.
    for (int i = 0; i < 20; ++i) {
        // The rearmost segment is the next to move: it gets the open lane the road holds now.
        Object& segment = *s.road().roads.front();
        const int open = s.road().clearLane;
        while (s.road().roads.back().get() != &segment) s.frames(1);
        s.frames(4);
        Test_LaneElements& lanes = *segment.getComponent<Test_LaneElements>();
        ++openLanes[open];
        ++refills;
        for (int lane = 0; lane < 5; ++lane) {
            Object& slot = *lanes.SpawnedObsticles[size_t(lane)];
            // A traffic car that hit something since has hidden itself.
            if (slot.getComponent<ObstructionTraffic>() && lane != open) continue;
            EXPECT_EQ(slot.activeSelf(), lane != open) << slot.path() << " open lane " << open;
        }
        bool edge = open == 0 || open == 4;
        EXPECT_EQ(lanes.spawnedpassengerpickup->activeSelf(), edge) << segment.name();
        if (edge) {
            EXPECT_EQ(lanes.spawnedpassengerpickup->transform().localPosition(), lanes.Lanes[size_t(open)]);
            EXPECT_FALSE(lanes.spawnedcoins->activeSelf());
            EXPECT_FALSE(lanes.abilityObject->activeSelf());
        } else {
            // The first of ability pickup, cooler box and coins that the open lane got.
            Object* placed = lanes.abilityObject->activeSelf() ? lanes.abilityObject.get()
                             : lanes.ObjectCoolerbox && lanes.ObjectCoolerbox->activeSelf()
                                 ? lanes.ObjectCoolerbox.get()
                                 : lanes.spawnedcoins.get();
            EXPECT_TRUE(placed->activeSelf()) << segment.name();
            EXPECT_EQ(placed->transform().localPosition(), lanes.Lanes[size_t(open)]) << placed->path();
        }
    }
    EXPECT_EQ(refills, 20);
    EXPECT_GE(openLanes.size(), 2u) << "the open lane wanders";
}

// Oncoming traffic: shown traffic cars drive back through their segment, and the ones that meet
// an obstruction leave smoke and vanish.
TEST(GameSceneLaneContent, TrafficDrivesAtTheCarAndStopsAtObstructions) {
    Highway s;
    s.startRun();
    s.driver().movementSpeed = 30;
    int movedBack = 0, smokes = 0;
    for (int frame = 0; frame < 30 * 40; ++frame) {
        s.frames(1);
        for (auto* traffic : s.engine.findObjectsOfType<ObstructionTraffic>())
            if (traffic->transform().localPosition().z < -4.5f) ++movedBack;
        for (auto& o : s.engine.objects()) smokes += o->alive() && o->name() == "SmokeBurst";
    }
    EXPECT_GT(movedBack, 0) << "a traffic car drove out of its drawn depth (-4 to 7)";
    EXPECT_GT(smokes, 0);
}

// Every segment finds its collaborators by tag at its first frame: the car's ability system and
// score on "Player", the daily reward on "RewardCheck"; none is named missing.
TEST(GameSceneLaneContent, SegmentsFindTheirCollaboratorsByTag) {
    Highway s;
    Object* rewardCheck = s.engine.findWithTag("RewardCheck");
    ASSERT_NE(rewardCheck, nullptr);
    for (int k = 0; k < GameSceneRoad::segmentCount; ++k) {
        Test_LaneElements& lanes = s.lanes(k);
        EXPECT_EQ(lanes.AS.get(), s.car().getComponent<AbilitySystem>()) << "Road" << k;
        EXPECT_EQ(lanes.THS.get(), s.car().getComponent<Test_HighScore>()) << "Road" << k;
        EXPECT_EQ(lanes.BDR.get(), rewardCheck->getComponent<BasicDailyReward>()) << "Road" << k;
    }
    for (const std::string& line : s.engine.recordLog().logLines())
        EXPECT_EQ(line.find("Test_LaneElements"), std::string::npos) << line;
    EXPECT_TRUE(s.lanes(5).CanCollectLunchbox) << "the cooler box's first test reads the daily reward";
    EXPECT_FALSE(s.lanes(4).CanCollectLunchbox) << "a segment without a cooler box never collects";
    s.car().getComponent<Test_HighScore>()->scoreInt = 30;  // held: the car waits on the home screen
    s.road().MoveRoad();
    s.frames(5);
    EXPECT_NE(s.engine.find("Road0/Scenery/Scenery0"), nullptr);
    EXPECT_NE(s.engine.find("Road0/Scenery/Scenery0/TreesLeft"), nullptr);
}

TEST(GameSceneLaneContent, ScenarioRefillsWandersAndCollects) {
    TempDir dir;
    TaxiRun run = runTaxi({"--store", dir.file("prefs.db"), "--scene", "Game_Scene", "--seed", "1", "--quiet",
                           "--script", TAXI_SCENARIOS "/lane_content.taxi"});
    EXPECT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_EQ(run.err, "");
}

}  // namespace
