// The kill volume: the player's car reloads the open world, a shell explodes with "bullet hit",
// and whatever hits it is destroyed.
#include <gtest/gtest.h>

#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/Rigidbody.h"
#include "shell/cleanUpglitches.h"

namespace {

TEST(KillVolume, EachKindOfBodyThatRunsIntoIt) {
    // One row per kind of body. The tag decides the outcome: Player reloads the world, Stop
    // explodes, and the other two are just destroyed.
    struct Case {
        const char* tag;
        bool kinematic;
        bool reloads, explodes;
    } cases[] = {
        {"Player", true, true, false},
        {"Stop", false, false, true},
        {"Untagged", false, false, false},
        {"Obstruction", true, false, false},
    };
    for (auto c : cases) {
        Engine engine;
        // The test starts outside this scene, so its name being current afterwards proves that a
        // load took place.
        engine.addScene("OpenWorldTest", [](Engine& e) { e.createObject("Avenue"); });
        Object* volume = nullptr;
        Object* body = nullptr;
        engine.building([&] {
            volume = &engine.createObject("KillDitch");
            volume->transform().setPosition({0, -2, 0});
            // The quarter turn gives the explosion a rotation to copy that can't be mistaken for
            // the default one.
            volume->transform().setEulerAngles({0, 90, 0});
            volume->addComponent<BoxCollider>(Vec3{20, 2, 20});
            volume->addComponent<cleanUpglitches>().Explosion = {
                "Explosion", [](Object& root) { root.addComponent<ParticleEffect>(); }};
            body = &engine.createObject("Falling");
            body->setTag(c.tag);
            // Off centre, so an explosion placed at the volume, where x and z are 0, would fail
            // the position checks.
            body->transform().setPosition({3, 1, 4});
            body->addComponent<SphereCollider>(0.5f);
            auto& rb = body->addComponent<Rigidbody>();
            rb.isKinematic = c.kinematic;
        });
        Handle<Object> falling(body);
        engine.setTimeScale(0.5f);
        // Ends when the body is destroyed or the world has reloaded, with 120 frames as the limit
        // for a body that is never caught. The handle is tested before the raw pointer is used,
        // which would dangle after destruction.
        for (int i = 0; i < 120 && falling && engine.scene().name() != "OpenWorldTest"; ++i) {
            // A kinematic body is not driven by its velocity, so it is moved by hand, 0.1 down a
            // frame. The others get their velocity again each frame and so fall steadily.
            if (c.kinematic)
                body->transform().translate({0, -0.1f, 0});
            else
                body->getComponent<Rigidbody>()->velocity = {0, -5, 0};
            engine.frame(1.0 / 30);
        }
        EXPECT_FALSE(falling) << c.tag << ": destroyed";
        EXPECT_EQ(engine.scene().name() == "OpenWorldTest", c.reloads) << c.tag;
        EXPECT_EQ(engine.time().timeScale, 0.5f) << c.tag << ": time scale unchanged";
        EXPECT_EQ(engine.recordLog().has("log", "bullet hit"), c.explodes) << c.tag;
        Object* boom = engine.find("Explosion(Clone)");
        // An assertion, so a row with the wrong outcome stops before the position checks. The
        // height is not compared, as it depends on the frame of contact.
        ASSERT_EQ(boom != nullptr, c.explodes) << c.tag;
        if (boom) {
            EXPECT_NEAR(boom->transform().position().x, 3, 1e-4) << "at the shell";
            EXPECT_NEAR(boom->transform().position().z, 4, 1e-4);
            EXPECT_EQ(boom->transform().eulerAngles(), (Vec3{0, 90, 0})) << "turned as the volume is";
        }
    }
}

}  // namespace
