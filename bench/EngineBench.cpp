// One frame of a scene of 1,000 objects with 3 components each (update, late update and a
// pending delayed call on each), and the allocations a steady frame makes.
#include <benchmark/benchmark.h>

#include "platform/Engine.h"

namespace {
struct Worker : Component {
    int n = 0;
    void onCreate() override {
        operation("Later", [this] { ++n; });
        invoke("Later", 1e9);
    }
    void onUpdate() override { ++n; }
    void onLateUpdate() override { n += 2; }
};

void BM_EngineFrame1000x3(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 1000; ++i) {
        Object& o = engine.createObject("O");
        for (int j = 0; j < 3; ++j) o.addComponent<Worker>();
    }
    engine.frame(1.0 / 30);
    for (auto _ : state) engine.frame(1.0 / 30);
    state.counters["ns_per_component_update"] = benchmark::Counter(
        double(state.iterations()) * 3000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineFrame1000x3)->Unit(benchmark::kMicrosecond);
}  // namespace
