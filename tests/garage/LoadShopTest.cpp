// The garage trigger in a play scene: only the player's car opens the garage.
#include <gtest/gtest.h>

#include "garage/LoadShop.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Rigidbody.h"

namespace {

// Runs the same short drive once per tag: a kinematic car waits outside a trigger volume that
// carries LoadShop, then is moved onto it. The scene must become Shop_Scene for the tag Player and
// stay Play for Obstruction.
TEST(LoadShop, OnlyThePlayersCarOpensTheGarage) {
    for (const char* tag : {"Player", "Obstruction"}) {
        SCOPED_TRACE(tag);
        Engine engine;
        engine.addScene("Play", [](Engine&) {});
        engine.addScene("Shop_Scene", [](Engine&) {});
        engine.loadScene("Play");
        engine.setTimeScale(0.5f);
        Object* car = nullptr;
        engine.building([&] {
            Object& volume = engine.createObject("LoadShop");
            volume.addComponent<BoxCollider>(Vec3{4, 4, 4}).isTrigger = true;
            volume.addComponent<LoadShop>();
            car = &engine.createObject("Car");
            car->setTag(tag);
            car->transform().setPosition({0, 0, 10});
            car->addComponent<BoxCollider>(Vec3{2, 1, 4});
            car->addComponent<Rigidbody>().isKinematic = true;
        });
        // With the car at z = 10 the two boxes do not touch, so these frames show that the volume
        // opens nothing by itself.
        for (int i = 0; i < 3; ++i) engine.frame(1.0 / 30);
        EXPECT_EQ(engine.scene().name(), "Play");
        car->transform().setPosition({0, 0, 0});
        for (int i = 0; i < 5; ++i) engine.frame(1.0 / 30);
        EXPECT_EQ(engine.scene().name(), std::string(tag) == "Player" ? "Shop_Scene" : "Play");
        // The 0.5 set before the drive must survive, whether or not a scene was loaded.
        EXPECT_EQ(engine.time().timeScale, 0.5f);
    }
}

}  // namespace
