#pragma once
// "Game_Scene" as built, at 30 frames per second, on a store that has seen the tutorials (and,
// where a test gives one, on its own store). For test binaries that link the scenes library.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "highway/AbilitySystem.h"
#include "highway/RoadSpawner.h"
#include "highway/TestCharacterController.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/Pointer.h"
#include "scenes/Scenes.h"
#include "support/TutorialsSeen.h"

struct HighwayFixture {
    static constexpr double kFrame = 1.0 / 30;
    Engine engine;

    /// Loads the scene, runs `beforeFirstFrame` (when given), then `firstFrames` frames.
    explicit HighwayFixture(int firstFrames = 1,
                            const std::function<void(Engine&)>& beforeFirstFrame = nullptr,
                            std::unique_ptr<Store> store = Store::memory())
        : engine(std::move(store)) {
        markTutorialsSeen(engine.store());
        registerScenes(engine, GameConfig{});
        EXPECT_TRUE(engine.loadScene("Game_Scene"));
        if (beforeFirstFrame) beforeFirstFrame(engine);
        frames(firstFrames);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    Object& object(const std::string& path) {
        Object* o = engine.find(path, true);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    /// Clicks a control, then runs the frame the click lands in.
    void press(const std::string& path) {
        std::string error;
        EXPECT_TRUE(engine.input().pointer().press(object(path), &error)) << error;
        frames(1);
    }
    Object& car() { return object("PLAYER_VEHICLE"); }
    TestCharacterController& driver() { return *car().getComponent<TestCharacterController>(); }
    RoadSpawner& road() { return *engine.findObjectOfType<RoadSpawner>(); }
    /// Play on the home screen; the car drives once the intro car has gone, 1 s later. With
    /// `throughObstructions` nothing on the road ends the run (for tests that are not about crashes).
    void startRun(bool throughObstructions = true) {
        EXPECT_TRUE(engine.input().pointer().press(object("play_button")));
        frames(31);
        EXPECT_FALSE(driver().game_over);
        if (throughObstructions)
            engine.physics().ignoreLayerCollision(AbilitySystem::carLayer, AbilitySystem::obstructionLayer);
    }
};
