// "ShootingRange" as built: the tank reaches each target, the wreck only explodes, every shell
// that misses ends at a kill volume wherever the aim stops, and a long volley stays bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Material.h"
#include "platform/RenderState.h"
#include "range/ArcadeCurrencyManager.h"
#include "range/ShootingRangeShoot.h"
#include "range/shootingrangetarget.h"
#include "scenes/Scenes.h"
#include "shell/CloneCount.h"

namespace {

struct RangeScene {
    Engine engine;
    ShootingRangeShoot* tank = nullptr;
    CloneCount* clones = nullptr;

    RangeScene() {
        registerScenes(engine, GameConfig{});
        EXPECT_TRUE(engine.loadScene("ShootingRange"));
        engine.frame(1.0 / 30);
        tank = engine.findObjectOfType<ShootingRangeShoot>();
        clones = engine.findObjectOfType<CloneCount>();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.frame(0.02);
    }
    // Turns the body and barrel from where they stand by whole half-degree steps.
    void aim(int yawSteps, int pitchSteps) {
        hold(yawSteps < 0 ? "AimL" : "AimR", std::abs(yawSteps));
        hold(pitchSteps < 0 ? "AimUP" : "AimDOWN", std::abs(pitchSteps));
    }
    void hold(const std::string& aim, int n) {
        if (n == 0) return;
        ASSERT_TRUE(tank->call("Start" + aim));
        steps(n);
        ASSERT_TRUE(tank->call("Stop" + aim));
    }
    int shells() const { return clones->count("Shell"); }
    // Fires once and runs until the shell is gone, at most 5 s.
    void fireAndWait() {
        ASSERT_TRUE(tank->call("ShootBullet"));
        for (int i = 0; i < 250 && shells() > 0; ++i) steps(1);
        ASSERT_EQ(shells(), 0) << "a shell lives on";
    }
    shootingrangetarget& target(int n) {
        return *engine.find("Target_" + std::to_string(n))->getComponent<shootingrangetarget>();
    }
    int coins() { return engine.store().getInt("Main Amount"); }
    bool lastLogIs(const std::string& line) {
        auto lines = engine.recordLog().logLines();
        return !lines.empty() && lines.back() == line;
    }
};

TEST(ShootingRangeScene, TheTankReachesEachTargetAndEachPaysOnce) {
    // From straight ahead: the five targets at -35, -20, 0, +20 and +35 degrees.
    const int yawSteps[] = {-70, 30, 40, 40, 30};
    RangeScene s;
    ASSERT_NE(s.tank, nullptr);
    for (int n = 1; n <= 5; ++n) {
        s.aim(yawSteps[n - 1], 0);
        s.fireAndWait();
        EXPECT_TRUE(s.target(n).isHit()) << "Target_" << n;
        EXPECT_EQ(s.coins(), 20 * n);
        EXPECT_FALSE(s.engine.find("Target_" + std::to_string(n) + "_Body", true)->activeSelf());
        EXPECT_TRUE(s.engine.find("Target_" + std::to_string(n) + "_Wreck", true)->activeSelf());
    }
    EXPECT_EQ(ArcadeCurrencyManager::ACMInstance->score(), 5);
    EXPECT_EQ(s.engine.render().material("TaxiBody").texture("_Car_Tex"), "TankBase");
}

TEST(ShootingRangeScene, ALevelShellPassesOverAWreckAndALowOneExplodesOnIt) {
    RangeScene s;
    s.fireAndWait();
    ASSERT_TRUE(s.target(3).isHit());
    s.fireAndWait();
    EXPECT_TRUE(s.lastLogIs("bullet hit")) << "over the wreck to the backstop";
    s.engine.recordLog().clear();
    s.aim(0, 5);  // 2.5 degrees down
    s.fireAndWait();
    EXPECT_FALSE(s.lastLogIs("bullet hit")) << "ended on the wreck";
    EXPECT_EQ(s.coins(), 20);
}

TEST(ShootingRangeScene, ShellsFiredInOneFrameAllEndAndTheTargetPaysOnce) {
    // Fired together they reach the target in the same physics step: the first switches the
    // intact car's collider off, and the others, stopped against it, hear no collision.
    RangeScene s;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(s.tank->call("ShootBullet"));
    for (int i = 0; i < 750 && s.shells() > 0; ++i) s.steps(1);
    EXPECT_EQ(s.shells(), 0) << "a shell stays at the target for good";
    EXPECT_TRUE(s.target(3).isHit());
    EXPECT_EQ(s.coins(), 20);
}

TEST(ShootingRangeScene, EveryMissEndsAtAKillVolumeWhereverTheAimStops) {
    struct Case {
        int yawSteps, pitchSteps;
    } cases[] = {{-100, -100}, {-100, 100}, {100, -100}, {100, 100}, {-50, -100}, {20, 0}, {0, 100}};
    for (auto c : cases) {
        RangeScene s;
        s.aim(c.yawSteps, c.pitchSteps);
        s.fireAndWait();
        EXPECT_TRUE(s.lastLogIs("bullet hit")) << c.yawSteps << "," << c.pitchSteps;
        for (int n = 1; n <= 5; ++n) EXPECT_FALSE(s.target(n).isHit());
    }
}

TEST(ShootingRangeScene, AShellAFrameForTheWholeGameStaysBounded) {
    RangeScene s;
    int most = 0;
    for (int frame = 0; frame < 900; ++frame) {
        if (frame == 100) s.tank->StartAimL();
        if (frame == 400) s.tank->StartAimUP();
        ASSERT_TRUE(s.tank->call("ShootBullet"));
        s.engine.frame(1.0 / 30);
        most = std::max(most, s.shells());
    }
    // The longest way to a kill volume, aimed 40.5 degrees aside and 15.5 up, is about 61 units:
    // 4.4 s at 14 units a second, so never more than about 132 shells at once.
    EXPECT_LT(most, 135);
    EXPECT_LT(s.clones->count("Explosion"), 70) << "explosions remove themselves";
    for (int i = 0; i < 150; ++i) s.engine.frame(1.0 / 30);
    EXPECT_EQ(s.shells(), 0);
}

TEST(ShootingRangeScene, TheOpenWorldsEntryTakesOnlyThePlayersCarThere) {
    // The gate lies straight behind the car's start: backing up reaches it; a body that
    // is not the player's car bounces off it and the open world stays.
    for (bool player : {true, false}) {
        Engine engine;
        registerScenes(engine, GameConfig{});
        ASSERT_TRUE(engine.loadScene("OpenWorldTest"));
        engine.frame(1.0 / 30);
        Object* car = engine.find("PlayerCar");
        ASSERT_NE(car, nullptr);
        ASSERT_NE(engine.find("RangeEntry"), nullptr);
        if (!player) car->setTag("Untagged");
        engine.setTimeScale(0.5f);
        engine.input().pressKey(Key::S);  // brake, then reverse
        for (int i = 0; i < 900 && engine.scene().name() == "OpenWorldTest"; ++i) engine.frame(1.0 / 30);
        EXPECT_EQ(engine.scene().name(), player ? "ShootingRange" : "OpenWorldTest");
        EXPECT_EQ(engine.time().timeScale, 0.5f) << "the entry leaves the time scale";
        if (!player) {
            const float z = engine.find("PlayerCar")->transform().position().z;
            EXPECT_GT(z, -45) << "held at the gate";
            EXPECT_LT(z, -42) << "it reached the gate";
        }
    }
}

}  // namespace
