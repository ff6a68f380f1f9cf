// "ShootingRange" under fire: one shell a frame for the whole 30-second game at 30 fps, the aim
// sweeping left, then right and up, so shells hit targets, wrecks, the backstop and the floor.
// Reports microseconds per frame, the most shells alive at once, and the heap allocations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "platform/Engine.h"
#include "platform/Physics.h"
#include "range/ShootingRangeShoot.h"
#include "scenes/Scenes.h"
#include "shell/CloneCount.h"
#include "support/AllocationCounter.h"

namespace {

constexpr double kFrame = 1.0 / 30;
constexpr int kGameFrames = 901;  // the 30 seconds and the first frame after them

void BM_RangeOneShellAFrame(benchmark::State& state) {
    double seconds = 0;
    long long frames = 0, allocations = 0;
    int mostShells = 0;
    size_t mostColliders = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        registerScenes(*engine, GameConfig{});
        engine->loadScene("ShootingRange");
        engine->frame(kFrame);
        auto* tank = engine->findObjectOfType<ShootingRangeShoot>();
        auto* clones = engine->findObjectOfType<CloneCount>();
        state.ResumeTiming();
        const long long allocsBefore = allocationsSoFar();
        const auto start = std::chrono::steady_clock::now();
        for (int f = 0; f < kGameFrames; ++f) {
            if (f == 60) tank->StartAimL();
            if (f == 300) {
                tank->StopAimL();
                tank->StartAimR();
            }
            if (f == 500) tank->StartAimUP();
            tank->ShootBullet();
            engine->frame(kFrame);
            if (f % 30 == 0) {
                mostShells = std::max(mostShells, clones->count("Shell"));
                mostColliders = std::max(mostColliders, engine->physics().colliderCount());
            }
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += allocationsSoFar() - allocsBefore;
        frames += kGameFrames;
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["us_per_frame"] = seconds * 1e6 / double(frames);
    state.counters["most_live_shells"] = mostShells;
    state.counters["most_colliders"] = double(mostColliders);
    state.counters["allocs_per_frame"] = double(allocations) / double(frames);
}
BENCHMARK(BM_RangeOneShellAFrame)->Unit(benchmark::kMillisecond);

}  // namespace
