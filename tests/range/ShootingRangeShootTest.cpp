// The tank: the aim stops, both aims at once, the per-turn log line, firing with a one-step
// force, and the tank's textures on the shared material.
#include <gtest/gtest.h>

#include "range/ShootingRangeShoot.h"
#include "support/RangeFixture.h"

namespace {

// Each test builds its own RangeFixture, runs a first frame, then drives the tank by its calls and
// by fixed steps and reads the result from transforms, the log and the shells. Aim turns go
// through hold, which uses an Aim value as a row index, so the enumerators must keep the order of
// its name table. Angles read back in 0 to 360, so a left or upward turn from zero shows as 359.5,
// 359 and so on.
enum class Aim { L, R, UP, DOWN };

// Calls the tank by method name, column 0 to start and column 1 to stop. A failed ASSERT here
// returns from this helper only; the calling test runs on.
void hold(ShootingRangeShoot& tank, Aim aim, bool down) {
    const char* names[][2] = {{"StartAimL", "StopAimL"},
                              {"StartAimR", "StopAimR"},
                              {"StartAimUP", "StopAimUP"},
                              {"StartAimDOWN", "StopAimDOWN"}};
    ASSERT_TRUE(tank.call(names[int(aim)][down ? 0 : 1]));
}

float yaw(const RangeFixture& f) { return f.body->transform().eulerAngles().y; }
float pitch(const RangeFixture& f) { return f.turret->transform().eulerAngles().x; }

// Each step turns 0.5 degrees: 80 steps left give 360 - 40 = 320, 30 steps up give 345, 10 steps
// down give 5.
TEST(RangeAim, EachHoldStopsAtItsBoundFromAStraightStart) {
    struct Case {
        Aim aim;
        int stepsToStop;
        float stop;
        bool turret;
    } cases[] = {{Aim::L, 80, 320, false},
                 {Aim::R, 80, 40, false},
                 {Aim::UP, 30, 345, true},
                 {Aim::DOWN, 10, 5, true}};
    for (auto c : cases) {
        RangeFixture f;
        f.frames(1);
        // Drops whatever the first frame logged, so the count below covers turns alone.
        f.engine.recordLog().clear();
        hold(*f.tank, c.aim, true);
        f.steps(c.stepsToStop - 1);
        EXPECT_NE(c.turret ? pitch(f) : yaw(f), c.stop) << "not there a step early";
        f.steps(1);
        EXPECT_EQ(c.turret ? pitch(f) : yaw(f), c.stop) << "after " << c.stepsToStop << " steps";
        f.steps(40);  // held on: it stays
        EXPECT_EQ(c.turret ? pitch(f) : yaw(f), c.stop);
        EXPECT_EQ(c.turret ? yaw(f) : pitch(f), 0.0f) << "the other axis is untouched";
        // One log line per turret turn: the body's x angle, a number.
        const auto lines = f.engine.recordLog().logLines();
        // The 40 extra steps at the stop add no lines: UP logs 30, not 70.
        EXPECT_EQ(int(lines.size()), c.turret ? c.stepsToStop : 0);
        if (!lines.empty()) {
            EXPECT_EQ(lines.front(), "0");
        }
    }
}

TEST(RangeAim, TheOtherHoldTurnsBackAtOnceAndBothTogetherCancel) {
    RangeFixture f;
    f.frames(1);
    hold(*f.tank, Aim::L, true);
    // 20 steps more than the stop needs, so the way back starts exactly on the bound.
    f.steps(100);
    ASSERT_EQ(yaw(f), 320.0f);
    hold(*f.tank, Aim::L, false);
    hold(*f.tank, Aim::R, true);
    f.steps(1);
    EXPECT_EQ(yaw(f), 320.5f);

    // Both held inside their bounds: -0.5 then +0.5 in each step.
    hold(*f.tank, Aim::L, true);
    // From 320.5 the left half-step still fits, landing on 320 before the right one undoes it.
    f.steps(10);
    EXPECT_EQ(yaw(f), 320.5f);
    // Straight ahead, up and down together leave the barrel where it is, with two lines a step.
    hold(*f.tank, Aim::UP, true);
    hold(*f.tank, Aim::DOWN, true);
    f.engine.recordLog().clear();
    f.steps(4);
    EXPECT_EQ(pitch(f), 0.0f);
    EXPECT_EQ(f.engine.recordLog().logLines().size(), 8u);
}

TEST(RangeAim, StandsStillAtTimeScaleZero) {
    RangeFixture f;
    f.frames(1);
    hold(*f.tank, Aim::R, true);
    // 4 steps of 0.5 give the 2 degrees that must survive the 50 steps below.
    f.steps(4);
    f.engine.setTimeScale(0);
    f.steps(50);
    EXPECT_EQ(yaw(f), 2.0f);
}

// Speed is force × step / mass with a 0.02 s step: 700 × 0.02 / 1 = 14, and half the force or
// twice the mass gives 7.
TEST(RangeFire, AShellLeavesTheMuzzleWithAOneStepForce) {
    struct Case {
        float launchVelocity, mass, expectedSpeed;
    } cases[] = {{700, 1, 14}, {350, 1, 7}, {700, 2, 7}};
    for (auto c : cases) {
        RangeFixture f;
        f.tank->launchVelocity = c.launchVelocity;
        f.frames(1);
        hold(*f.tank, Aim::L, true);
        // Turned off straight ahead, so a shell that ignored the muzzle's direction would fail the
        // checks below.
        f.steps(20);  // yaw 350
        hold(*f.tank, Aim::L, false);
        NamedTemplate heavy = RangeFixture::shellTemplate();
        const float mass = c.mass;
        // The standard build runs first because it adds the Rigidbody whose mass is then set.
        heavy.build = [mass](Object& root) {
            RangeFixture::shellTemplate().build(root);
            root.getComponent<Rigidbody>()->mass = mass;
        };
        f.tank->projectile = heavy;
        ASSERT_TRUE(f.tank->call("ShootBullet"));
        Object* shell = f.engine.find("Shell(Clone)");
        ASSERT_NE(shell, nullptr);
        EXPECT_EQ(shell->tag(), "Stop");
        // Checked before any step runs, while the shell is still at its starting point.
        EXPECT_NEAR(distance(shell->transform().position(), f.muzzle->transform().position()), 0, 1e-5);
        EXPECT_EQ(shell->transform().eulerAngles(), (Vec3{0, 350, 0}));
        EXPECT_EQ(f.flash->playCount(), 1);
        EXPECT_TRUE(f.engine.recordLog().has("sound", "SoundManager"));
        f.steps(1);
        auto* body = shell->getComponent<Rigidbody>();
        EXPECT_NEAR(distance(body->velocity, f.muzzle->transform().forward() * c.expectedSpeed), 0, 1e-4)
            << "launch " << c.launchVelocity << " mass " << c.mass;
        // A force repeated in each step would reach 6 × 14 = 84 in the first case.
        f.steps(5);
        EXPECT_NEAR(body->velocity.length(), c.expectedSpeed, 1e-4) << "a force, not a push every step";
    }
}

TEST(RangeFire, EveryPressFiresEvenAfterTheEndAndWithoutSound) {
    RangeFixture f(/*withSound=*/false);
    f.frames(901);
    ASSERT_TRUE(f.manager->ended());
    // No step runs between the shots, so all five shells are still there to count.
    for (int i = 0; i < 5; ++i) f.tank->ShootBullet();
    EXPECT_EQ(f.count("Shell(Clone)"), 5);
    EXPECT_EQ(f.flash->playCount(), 1) << "the flash was still playing: it goes on";
    EXPECT_EQ(f.engine.recordLog().count("sound"), 0u);
    EXPECT_EQ(f.engine.recordLog().count("error"), 0u);
}

TEST(RangeTank, PutsItsTexturesOnTheSharedTaxiMaterial) {
    RangeFixture f;
    // A different texture goes on first, so the check proves that the tank replaced it.
    f.taxi->setTexture("_Car_Tex", "Taxi03");
    f.frames(1);
    EXPECT_EQ(f.taxi->texture("_Car_Tex"), "TankBase");
    EXPECT_EQ(f.taxi->texture("_Car_Mask"), "TankMask");
    // Shared and engine-wide: still there after the range is left.
    f.engine.addScene("Launch", [](Engine& e) { e.createObject("Launcher"); });
    f.manager->LoadMain();
    f.frames(1);
    // Looked up by name in the engine, not through the fixture's pointer, after the scene change.
    EXPECT_EQ(f.engine.render().material("TaxiBody").texture("_Car_Tex"), "TankBase");
}

}  // namespace
