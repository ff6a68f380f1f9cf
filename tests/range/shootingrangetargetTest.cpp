// Targets and misses: a target pays once, a shell on the wreck only explodes, and a miss ends
// at the backstop instead of flying on.
#include <gtest/gtest.h>

#include "range/shootingrangetarget.h"
#include "support/RangeFixture.h"

namespace {

// Fires one shell straight ahead and runs until it is gone (at most 3 s of steps).
void fireAndWait(RangeFixture& f) {
    f.tank->ShootBullet();
    for (int i = 0; i < 150 && f.count("Shell(Clone)") > 0; ++i) f.steps(1);
    ASSERT_EQ(f.count("Shell(Clone)"), 0) << "the shell lives on";
}

TEST(RangeTarget, TheFirstShellPaysOnceAndTheWreckOnlyExplodes) {
    RangeFixture f;
    f.store().setInt("Main Amount", 100);
    f.frames(1);
    fireAndWait(f);  // level from 1.5 up: hits the intact car (y 0..2)
    EXPECT_TRUE(f.target->isHit());
    EXPECT_FALSE(f.carBody->activeSelf());
    EXPECT_TRUE(f.wreck->activeSelf());
    EXPECT_FALSE(f.thisCol->enabled());
    EXPECT_EQ(f.coinBurst->playCount(), 1);
    EXPECT_EQ(f.store().getInt("Main Amount"), 120);
    EXPECT_EQ(f.scoreText->text, "1");
    EXPECT_EQ(f.count("Explosion(Clone)"), 1);
    Object* boom = f.engine.find("Explosion(Clone)");
    ASSERT_NE(boom, nullptr);
    EXPECT_NEAR(boom->transform().position().z, 8.8f, 0.3f) << "where the shell was";
    EXPECT_FALSE(f.engine.recordLog().logLines().size() > 0 &&
                 f.engine.recordLog().logLines().back() == "bullet hit");

    // The intact car's box is off; the wreck (y 0..1) is hit by a shell aimed down a little.
    f.tank->StartAimDOWN();
    f.steps(4);  // 2 degrees down: 1.5 - 10 × tan 2° ≈ 1.15 at the target, inside the wreck's reach
    f.tank->StopAimDOWN();
    fireAndWait(f);
    EXPECT_EQ(f.store().getInt("Main Amount"), 120) << "pays once";
    EXPECT_EQ(f.scoreText->text, "1");
    EXPECT_EQ(f.coinBurst->playCount(), 1);
    EXPECT_EQ(f.count("Explosion(Clone)"), 2) << "every hit explodes";
    for (const auto& line : f.engine.recordLog().logLines())
        EXPECT_NE(line, "bullet hit") << "not the backstop";
}

TEST(RangeTarget, AnythingElseThatHitsItIsDestroyedWithoutPay) {
    RangeFixture f;
    f.frames(1);
    Object& crate = f.engine.createObject("Crate");
    crate.transform().setPosition({0, 1, 7});
    crate.addComponent<SphereCollider>(0.5f);
    crate.addComponent<Rigidbody>().velocity = {0, 0, 10};
    Handle<Object> gone(crate);
    f.steps(40);
    EXPECT_FALSE(gone);
    EXPECT_FALSE(f.target->isHit());
    EXPECT_EQ(f.store().getInt("Main Amount"), 0);
    EXPECT_EQ(f.count("Explosion(Clone)"), 1);
}

TEST(RangeTarget, AMissEndsAtTheBackstop) {
    RangeFixture f;
    f.frames(1);
    f.tank->StartAimL();
    f.steps(40);  // 20 degrees left: past the target
    f.tank->StopAimL();
    fireAndWait(f);
    EXPECT_FALSE(f.target->isHit());
    EXPECT_EQ(f.engine.recordLog().logLines().back(), "bullet hit");
    Object* boom = f.engine.find("Explosion(Clone)");
    ASSERT_NE(boom, nullptr);
    EXPECT_NEAR(boom->transform().position().z, 28.8f, 0.3f);
}

}  // namespace
