// "Game_Scene" with the car at full speed: a steady frame (segment moves included as they come)
// and a frame that shifts the floating origin, with the heap allocations each makes.
#include <benchmark/benchmark.h>

#include <chrono>

#include "highway/AbilitySystem.h"
#include "highway/GameEndSystem.h"
#include "highway/TestCharacterController.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "scenes/Scenes.h"
#include "support/AllocationCounter.h"
#include "support/TutorialsSeen.h"

namespace {

constexpr double kFrame = 1.0 / 30;

struct Highway {
    Engine engine;
    TestCharacterController* driver = nullptr;
    Highway() {
        markTutorialsSeen(engine.store());  // the welcome dialog would hold time still
        registerScenes(engine, GameConfig{});
        engine.loadScene("Game_Scene");
        engine.frame(kFrame);
        driver = engine.findObjectOfType<TestCharacterController>();
        // Play on the home screen, and drive through whatever stands on the road (a crash would
        // stop the car): the run starts when the intro car has gone, 1 s later.
        engine.findObjectOfType<GameEndSystem>()->play_button();
        for (int i = 0; i < 30; ++i) engine.frame(kFrame);
        engine.physics().ignoreLayerCollision(AbilitySystem::carLayer, AbilitySystem::obstructionLayer);
        driver->movementSpeed = driver->maxMovementSpeed;  // full speed, no further rise
        for (int i = 0; i < 60; ++i) engine.frame(kFrame);
    }
    float carZ() const { return driver->transform().position().z; }
};

void BM_HighwayFrameFullSpeed(benchmark::State& state) {
    Highway h;
    long long before = allocationsSoFar();
    for (auto _ : state) h.engine.frame(kFrame);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(allocationsSoFar() - before) / double(state.iterations()));
}
BENCHMARK(BM_HighwayFrameFullSpeed);

// Drives (untimed) up to the frame that takes the car past 500 units, then times that frame.
void BM_HighwayOriginShiftFrame(benchmark::State& state) {
    Highway h;
    long long allocs = 0;
    for (auto _ : state) {
        float step = h.driver->movementSpeed * float(kFrame);
        while (h.carZ() + step <= 500.0f) h.engine.frame(kFrame);
        long long before = allocationsSoFar();
        auto t0 = std::chrono::steady_clock::now();
        h.engine.frame(kFrame);
        auto t1 = std::chrono::steady_clock::now();
        allocs += allocationsSoFar() - before;
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        if (h.carZ() > 1) state.SkipWithError("the timed frame did not shift the origin");
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(double(allocs) / double(state.iterations()));
}
BENCHMARK(BM_HighwayOriginShiftFrame)->UseManualTime()->Iterations(200);

}  // namespace
