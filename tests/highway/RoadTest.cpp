// The road pool: order, moving the rearmost segment, the open-lane walk, clearing, re-aligning
// and the floating origin.
#include <gtest/gtest.h>

#include <map>

#include "highway/FollowObject.h"
#include "highway/RoadSpawner.h"
#include "highway/SpawnManager.h"
#include "highway/TestKeepCentred.h"
#include "highway/Test_Floating_Origin.h"
#include "highway/Test_LaneElements.h"
#include "platform/Engine.h"
#include "support/WatchedLaneElements.h"

namespace {

// A pool of segments at the given z values (in list order) and its road object.
struct RoadFixture {
    Engine engine;
    std::vector<Object*> segments;
    RoadSpawner* spawner = nullptr;
    SpawnManager* manager = nullptr;

    explicit RoadFixture(std::vector<float> zs) {
        engine.building([&] {
            Object& road = engine.createObject("RoadSpawner");
            spawner = &road.addComponent<RoadSpawner>();
            manager = &road.addComponent<SpawnManager>();
            for (size_t i = 0; i < zs.size(); ++i) {
                Object& s = engine.createObject("Road" + std::to_string(i));
                s.transform().setPosition({0, -0.5f, zs[i]});
                s.addComponent<WatchedLaneElements>();
                spawner->roads.push_back(&s);
                segments.push_back(&s);
            }
        });
        engine.frame(1.0 / 30);  // first frame: the pool is sorted
    }
    std::vector<std::string> order() const {
        std::vector<std::string> out;
        for (auto& r : spawner->roads) out.push_back(r->name());
        return out;
    }
    WatchedLaneElements& lanes(int i) { return *segments[size_t(i)]->getComponent<WatchedLaneElements>(); }
};

TEST(RoadSpawner, SortsAPoolListedOutOfOrderAndDrivesItFromTheRear) {
    RoadFixture f({40, 0, 20, 20, 60});
    // Equal z keep their list order (Road2 before Road3).
    EXPECT_EQ(f.order(), (std::vector<std::string>{"Road1", "Road2", "Road3", "Road0", "Road4"}));

    f.manager->SpawnTriggerEnter();
    EXPECT_EQ(f.order(), (std::vector<std::string>{"Road2", "Road3", "Road0", "Road4", "Road1"}));
    EXPECT_EQ(f.segments[1]->transform().position(), (Vec3{0, -0.5f, 80}));
    f.manager->SpawnTriggerEnter();
    EXPECT_EQ(f.segments[2]->transform().position(), (Vec3{0, -0.5f, 100}));
    EXPECT_EQ(f.lanes(1).translateCalls, 1);
    EXPECT_EQ(f.lanes(2).translateCalls, 1);
    EXPECT_EQ(f.lanes(0).translateCalls, 0);
}

TEST(RoadSpawner, MovePutsTheSegmentBackOnTheRoadLineWhereverItWas) {
    RoadFixture f({0, 20, 40});
    f.segments[0]->transform().setPosition({3, 7, -1});
    f.spawner->offset = 25;
    f.spawner->MoveRoad();
    EXPECT_EQ(f.segments[0]->transform().position(), (Vec3{0, -0.5f, 65}));
}

TEST(RoadSpawner, RefillGetsTheOpenLaneFromBeforeTheWalk) {
    RoadFixture f({0, 20, 40});
    f.spawner->clearLane = 4;
    f.spawner->MoveRoad();
    EXPECT_EQ(f.lanes(0).lastOpenlane, 4);
    EXPECT_EQ(f.spawner->clearLane, 3);
}

TEST(RoadSpawner, OpenLaneWalksOneLaneAtATimeExceptFromLaneZero) {
    RoadFixture f({0, 20, 40, 60, 80, 100});
    std::map<int, std::map<int, int>> next;  // from -> to -> count
    int previous = f.spawner->clearLane;
    ASSERT_EQ(previous, 2);
    for (int i = 0; i < 6000; ++i) {
        f.spawner->MoveRoad();
        int now = f.spawner->clearLane;
        ASSERT_GE(now, 0);
        ASSERT_LE(now, 4);
        ++next[previous][now];
        previous = now;
    }
    // Every segment was refilled with the lane the walk stood on before its move.
    EXPECT_EQ(f.lanes(0).translateCalls, 1000);

    for (auto& [from, tos] : next)
        for (auto& [to, count] : tos) {
            if (from == 4) {
                EXPECT_EQ(to, 3) << "from lane 4";
            } else if (from == 0) {
                EXPECT_TRUE(to >= 0 && to <= 2) << "from lane 0 to " << to;
            } else {
                EXPECT_LE(std::abs(to - from), 1) << "from " << from << " to " << to;
            }
        }
    // From lane 0 the walk first steps to 1, then -1/0/+1: 0, 1 and 2 about a third each.
    int fromZero = next[0][0] + next[0][1] + next[0][2];
    ASSERT_GT(fromZero, 300);
    for (int to : {0, 1, 2}) {
        EXPECT_NEAR(double(next[0][to]) / fromZero, 1.0 / 3, 0.08) << "0 -> " << to;
    }
    for (int to : {1, 2, 3}) {
        int total = next[2][1] + next[2][2] + next[2][3];
        EXPECT_NEAR(double(next[2][to]) / total, 1.0 / 3, 0.08) << "2 -> " << to;
    }
}

TEST(RoadSpawner, APoolOfOneSegmentIsReportedNotMoved) {
    RoadFixture f({10});
    f.engine.recordLog().clear();
    f.spawner->MoveRoad();
    EXPECT_EQ(f.segments[0]->transform().position(), (Vec3{0, -0.5f, 10}));
    EXPECT_EQ(f.lanes(0).translateCalls, 0);
    ASSERT_EQ(f.engine.recordLog().logLines().size(), 1u);
    EXPECT_NE(f.engine.recordLog().logLines()[0].find("at least two segments"), std::string::npos);
}

TEST(RoadSpawner, ClearRoadsClearsEverySegmentAndAlignRoadsKeepsZ) {
    RoadFixture f({0, 20, 40});
    f.spawner->ClearRoads();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f.lanes(i).destroyLastCalls, 1);

    f.segments[1]->transform().setPosition({-12, 4, 17});
    f.spawner->AlignRoads();
    EXPECT_EQ(f.segments[1]->transform().position(), (Vec3{0, -0.5f, 17}));
}

// The world with a watched object (following a "car" along z, pinned to x = 0), a few roots
// with children, and the road.
struct OriginFixture : RoadFixture {
    Object* car = nullptr;
    Object* watch = nullptr;
    Object* prop = nullptr;
    Object* child = nullptr;
    Test_Floating_Origin* origin = nullptr;

    OriginFixture() : RoadFixture({0, 20, 40}) {
        engine.building([&] {
            car = &engine.createObject("Car");
            car->transform().setPosition({2.5f, 0.5f, 0});
            watch = &engine.createObject("Watch");
            watch->addComponent<FollowObject>().followme = car;
            watch->addComponent<TestKeepCentred>();
            origin = &watch->addComponent<Test_Floating_Origin>();
            origin->Road_Spawner = spawner;
            prop = &engine.createObject("Prop");
            prop->transform().setPosition({1, 3, 10});
            child = &engine.createObject("Child", prop);
            child->transform().setLocalPosition({0, 0, 1});
            prop->setActive(false);  // hidden roots move too
        });
        engine.frame(1.0 / 30);
    }
    // Puts the car at z (and x) and runs one frame.
    void driveTo(float x, float z) {
        car->transform().setPosition({x, 0.5f, z});
        engine.frame(1.0 / 30);
    }
};

TEST(FloatingOrigin, ShiftsOnlyBeyondTheThreshold) {
    OriginFixture f;
    f.driveTo(2.5f, 500);
    EXPECT_EQ(f.car->transform().position(), (Vec3{2.5f, 0.5f, 500}));
    EXPECT_EQ(f.origin->cameraPosition, (Vec3{0, 0, 500}));

    f.driveTo(2.5f, 500.01f);
    // Along the road only: the watched object is pinned to x = 0, so the car keeps its lane.
    EXPECT_EQ(f.car->transform().position(), (Vec3{2.5f, 0.5f, 0}));
    EXPECT_EQ(f.watch->transform().position(), (Vec3{0, 0.5f, 0}));
    EXPECT_EQ(f.prop->transform().position(), (Vec3{1, 3, 10 - 500.01f}));
    EXPECT_EQ(f.child->transform().localPosition(), (Vec3{0, 0, 1}));
    EXPECT_EQ(f.segments[1]->transform().position(), (Vec3{0, -0.5f, 20 - 500.01f}));
}

TEST(FloatingOrigin, ShiftUsesTheWatchedXAndReAlignsTheRoad) {
    OriginFixture f;
    f.watch->getComponent<TestKeepCentred>()->setEnabled(false);
    f.driveTo(300, 400);  // 500 exactly: no shift
    EXPECT_EQ(f.car->transform().position().z, 400);
    f.driveTo(300, 400.01f);
    EXPECT_EQ(f.car->transform().position(), (Vec3{0, 0.5f, 0}));
    EXPECT_EQ(f.prop->transform().position(), (Vec3{1 - 300.f, 3, 10 - 400.01f}));
    for (Object* s : f.segments) {
        EXPECT_EQ(s->transform().position().x, 0);
        EXPECT_EQ(s->transform().position().y, -0.5f);
    }
}

TEST(FloatingOrigin, ResetShiftsBackByTheRecordedPositionBelowTheThreshold) {
    OriginFixture f;
    f.driveTo(0, 320);
    // Moved after the last late step: the reset uses the position recorded then.
    f.car->transform().setPosition({0, 0.5f, 330});
    f.origin->resetToOrigin();
    EXPECT_EQ(f.car->transform().position(), (Vec3{0, 0.5f, 10}));
    EXPECT_EQ(f.segments[2]->transform().position(), (Vec3{0, -0.5f, 40 - 320.f}));
}

}  // namespace
