// "OpenWorldTest" with the car driving: throttle held and the wheel at a quarter turn, so it
// circles at top speed on open ground. A steady frame, with the heap allocations it makes.
#include <benchmark/benchmark.h>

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

}  // namespace
