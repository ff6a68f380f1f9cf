// "OpenWorldTest" with the car driving: throttle held and the wheel at a quarter turn, so it
// circles at top speed on open ground. A steady frame, with the heap allocations it makes.
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Pointer.h"
#include "scenes/Scenes.h"
#include "support/AllocationCounter.h"

namespace {

constexpr double kFrame = 1.0 / 30;

void BM_OpenWorldFrameDriving(benchmark::State& state) {
    Engine engine;
    registerScenes(engine, GameConfig{});
    engine.loadScene("OpenWorldTest");
    engine.frame(kFrame);
    engine.input().pointer().pointerDown(*engine.find("ForwardPad_R"));
    engine.input().setWheelAngle(90);
    for (int i = 0; i < 90; ++i) engine.frame(kFrame);  // up to top speed, turning
    long long before = allocationsSoFar();
    for (auto _ : state) engine.frame(kFrame);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(double(allocationsSoFar() - before) / double(state.iterations()));
}
BENCHMARK(BM_OpenWorldFrameDriving);

// Ten seconds down the avenue from a fresh load with the throttle held: through the drop-offs,
// the pick-up, the light and the coin. Timed per frame, with the allocations of the whole drive
// (the load's own included in none: it is untimed and uncounted).
void BM_OpenWorldAvenueDrive(benchmark::State& state) {
    constexpr int kFrames = 300;
    long long allocs = 0;
    double seconds = 0;
    for (auto _ : state) {
        Engine engine;
        // A player who has seen the first pick-up's dialog, which would freeze the drive.
        engine.store().setInt("NI_OWFirstPickUp", 1);
        engine.store().setInt("NI_OWFirstDropOff", 1);
        registerScenes(engine, GameConfig{});
        engine.loadScene("OpenWorldTest");
        engine.frame(kFrame);
        engine.input().pointer().pointerDown(*engine.find("ForwardPad_R"));
        engine.frame(kFrame);
        long long before = allocationsSoFar();
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kFrames; ++i) engine.frame(kFrame);
        double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        allocs += allocationsSoFar() - before;
        seconds += took;
        state.SetIterationTime(took);
        if (engine.find("PlayerCar")->transform().position().z < 150)
            state.SkipWithError("the car did not get past the light");
    }
    double frames = double(state.iterations()) * kFrames;
    state.counters["us_per_frame"] = benchmark::Counter(seconds * 1e6 / frames);
    state.counters["allocs_per_frame"] = benchmark::Counter(double(allocs) / frames);
}
BENCHMARK(BM_OpenWorldAvenueDrive)->UseManualTime()->Iterations(20);

}  // namespace
