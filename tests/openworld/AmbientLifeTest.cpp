// The open world's ambient life: the walkers' routes, the birds that fly off and come back, and
// the fruit stand that bursts once. Routes and the stand on small fixtures; the birds in the scene.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "openworld/BirdFlockTrigger.h"
#include "openworld/NPCPatrol.h"
#include "openworld/fruitstandVFXcontroller.h"
#include "platform/Collider.h"
#include "platform/Rigidbody.h"
#include "support/OpenWorldFixture.h"

namespace {

// A walker with a route of `points`, starting at `start`.
struct Route {
    Engine engine;
    NPCPatrol* patrol = nullptr;
    Object* walker = nullptr;
    Route(std::vector<Vec3> points, bool loop, Vec3 start = {}) {
        engine.building([&] {
            Object& holder = engine.createObject("NPC");
            patrol = &holder.addComponent<NPCPatrol>();
            patrol->loop = loop;
            walker = &engine.createObject("Walker", &holder);
            walker->transform().setPosition(start);
            patrol->npcObject = walker;
            for (Vec3 p : points) {
                Object& w = engine.createObject("Waypoint", &holder);
                w.transform().setPosition(p);
                patrol->waypoints.emplace_back(&w);
            }
        });
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 30);
    }
    Vec3 at() const { return walker->transform().position(); }
};

// Drives its body forward at every physics step, as the car's vehicle does.
class KeepsDriving : public Component {
protected:
    void onFixedUpdate() override { getComponent<Rigidbody>()->velocity = {0, 0, 20}; }
};

std::vector<Vec3> line(int n) {
    std::vector<Vec3> out;
    for (int i = 0; i < n; ++i) out.push_back({0, 0, 4.0f * float(i)});
    return out;
}

}  // namespace

TEST(NPCPatrol, TheNextWaypointOnCircuitsAndBackAndForthRoutes) {
    struct Case {
        bool loop;
        int waypoints;
        std::vector<int> indices;  // after each GetNextWaypoint, from index 0
    } cases[] = {
        {true, 4, {1, 2, 3, 0, 1}}, {false, 4, {1, 2, 3, 2, 1, 0, 1, 2}},
        {false, 2, {1, 0, 1, 0}},   {true, 1, {0, 0, 0}},
        {false, 1, {0, 0, 0}},  // stepping on would read past the route: the walker stays
    };
    for (const Case& c : cases) {
        Route r(line(c.waypoints), c.loop);
        std::vector<int> seen;
        for (size_t i = 0; i < c.indices.size(); ++i) {
            r.patrol->GetNextWaypoint();
            seen.push_back(r.patrol->currentWaypointIndex);
        }
        EXPECT_EQ(seen, c.indices) << (c.loop ? "circuit of " : "back and forth on ") << c.waypoints;
    }
}

TEST(NPCPatrol, AWalkerWalksAtItsSpeedStandsWhileTimeIsFrozenAndStaysOnASinglePoint) {
    Route r({{0, 0, 10}}, false, {0, 0, 0});
    r.frames(1);  // starts
    r.frames(30);
    EXPECT_NEAR(r.at().z, 2 * (31.0f / 30), 1e-3f) << "2 units a second, the first frame included";
    EXPECT_NEAR(r.walker->transform().eulerAngles().y, 0, 1e-3f) << "facing the point";
    r.engine.setTimeScale(0);
    const Vec3 frozen = r.at();
    r.frames(30);
    EXPECT_EQ(r.at(), frozen);
    r.engine.setTimeScale(1);
    r.frames(200);
    // On the single point for good, facing as it arrived, never a NaN turn.
    EXPECT_EQ(r.at(), (Vec3{0, 0, 10}));
    EXPECT_EQ(r.patrol->currentWaypointIndex, 0);
    const Quat q = r.walker->transform().rotation();
    EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
    EXPECT_NEAR(r.walker->transform().eulerAngles().y, 0, 1e-3f);
}

TEST(NPCPatrol, TheScenesWalkersFollowTheirRoutes) {
    OpenWorldFixture w({{"NI_OWFirstOpen", 1}});
    // NPC_1 goes round sides of 4, 10, 4 and 10 units, NPC_2 along legs of 10 and back, at 2
    // units a second; NPC_3 walks 5 units to its one point and stands there.
    w.seconds(12);
    EXPECT_EQ(w.at<NPCPatrol>("NPC_1").currentWaypointIndex, 0);
    EXPECT_EQ(w.at<NPCPatrol>("NPC_2").currentWaypointIndex, 3);
    w.seconds(5);
    EXPECT_EQ(w.at<NPCPatrol>("NPC_1").currentWaypointIndex, 2) << "round again past its start";
    EXPECT_EQ(w.at<NPCPatrol>("NPC_2").currentWaypointIndex, 2);
    EXPECT_FALSE(w.at<NPCPatrol>("NPC_2").movingForward);
    EXPECT_EQ(w.at<NPCPatrol>("NPC_3").currentWaypointIndex, 0);
    EXPECT_EQ(w.object("NPC_3/Walker").transform().position(),
              w.object("NPC_3/Waypoint_1").transform().position());
    EXPECT_EQ(w.engine.recordLog().count("error"), 0u);
}

TEST(BirdFlockTrigger, TheBirdsFlyOffOnceAndAreBackTenSecondsAfterTheFirstEntry) {
    OpenWorldFixture w({{"NI_OWFirstOpen", 1}});
    auto& birds = w.at<BirdFlockTrigger>("Birds_1");
    auto copies = [&] {
        int n = 0;
        for (auto& o : w.engine.objects())
            n += o->alive() && !o->destroyPending() && o->name() == "FlyEffect(Clone)";
        return n;
    };
    w.carAt(0, 240);
    w.frames(1);
    EXPECT_TRUE(birds.Resetting);
    EXPECT_FALSE(w.shown("IdleBirds_1"));
    ASSERT_EQ(copies(), 1);
    EXPECT_EQ(w.engine.find("FlyEffect(Clone)")->transform().position(),
              w.object("IdleBirds_1").transform().position());
    // Out and in again while they are away: no second effect, and the wait is not restarted.
    for (double away : {1.0, 3.0}) {
        w.carAt(0, 220);
        w.seconds(away);
        w.carAt(0, 240);
        w.frames(1);
    }
    EXPECT_EQ(copies(), 0) << "the copy removed itself after 3 s; no second one was made";
    w.carAt(0, 220);
    w.seconds(5.7);
    EXPECT_TRUE(birds.Resetting);
    EXPECT_FALSE(w.shown("IdleBirds_1"));
    w.seconds(0.4);
    EXPECT_FALSE(birds.Resetting) << "back 10 s after the first entry";
    EXPECT_TRUE(w.shown("IdleBirds_1"));
}

TEST(BirdFlockTrigger, AnythingSetsThemOffAndFrozenTimeKeepsThemAway) {
    OpenWorldFixture w({{"NI_OWFirstOpen", 1}});
    auto& birds = w.at<BirdFlockTrigger>("Birds_1");
    Object* box = nullptr;
    w.engine.building([&] {
        box = &w.engine.createObject("Crate");
        box->transform().setPosition({0, 1, 230});
        box->addComponent<BoxCollider>();
        box->addComponent<Rigidbody>().isKinematic = true;
    });
    w.frames(1);
    box->transform().setPosition({3, 1, 240});
    w.frames(1);
    EXPECT_TRUE(birds.Resetting) << "an untagged crate";
    w.engine.setTimeScale(0);
    w.seconds(20);
    EXPECT_TRUE(birds.Resetting);
    EXPECT_FALSE(w.shown("IdleBirds_1"));
    w.engine.setTimeScale(1);
    w.seconds(10.2);
    EXPECT_FALSE(birds.Resetting);
}

TEST(fruitstandVFXcontroller, OnlyThePlayersCarBurstsTheStandAndOnlyOnce) {
    for (const char* tag : {"Untagged", "Player"}) {
        SCOPED_TRACE(tag);
        Engine engine;
        Object* stand = nullptr;
        Object* fruit = nullptr;
        engine.building([&] {
            stand = &engine.createObject("FruitStand");
            stand->transform().setPosition({0, 0, 10});
            stand->addComponent<BoxCollider>(Vec3{3, 2, 2});
            auto& burst = stand->addComponent<fruitstandVFXcontroller>();
            fruit = &engine.createObject("Fruit", stand);
            burst.Fruit = fruit;
            burst.FruitVFX = {"FruitVFX", [](Object&) {}};
            // Two bodies side by side, so the stand is hit twice in one physics step.
            for (float x : {-0.8f, 0.8f}) {
                Object& car = engine.createObject("Car");
                car.setTag(tag);
                car.transform().setPosition({x, 0, 7.5f});
                car.addComponent<BoxCollider>(Vec3{1.4f, 1, 2});
                car.addComponent<Rigidbody>();
                car.addComponent<KeepsDriving>();
            }
        });
        Handle<Object> theFruit(fruit);
        engine.frame(1.0 / 30);
        // Into the stand, and on against it.
        for (int frame = 0; frame < 3; ++frame) engine.frame(0.1);
        int bursts = 0;
        Object* last = nullptr;
        for (auto& o : engine.objects())
            if (o->alive() && o->name() == "FruitVFX(Clone)") ++bursts, last = o.get();
        const bool player = std::string(tag) == "Player";
        EXPECT_EQ(bursts, player ? 1 : 0);
        EXPECT_EQ(bool(theFruit), !player);
        if (last) {
            EXPECT_EQ(last->transform().position(), (Vec3{0, 0.3f, 10}));
            EXPECT_EQ(last->transform().rotation(), Quat::identity());
        }
    }
}

TEST(fruitstandVFXcontroller, TheScenesStandBurstsOnceAndItsEffectRemovesItself) {
    OpenWorldFixture w({{"NI_OWFirstOpen", 1}});
    auto burstCopies = [&] {
        int n = 0;
        for (auto& o : w.engine.objects())
            n += o->alive() && !o->destroyPending() && o->name() == "FruitVFX(Clone)";
        return n;
    };
    for (int hit = 0; hit < 2; ++hit) {
        w.carAt(0, 130);
        w.frames(2);
        w.carAt(-7.5f, 130);  // its left side half a unit into the stand
        w.frames(2);
    }
    EXPECT_EQ(w.engine.find("FruitStand_1/Fruit", true), nullptr);
    EXPECT_EQ(burstCopies(), 1);
    w.seconds(3.2);
    EXPECT_EQ(burstCopies(), 0);
    EXPECT_EQ(w.pref("CurrentXP"), 0) << "ambient life pays nothing";
    EXPECT_EQ(w.timeScale(), 1);
}
