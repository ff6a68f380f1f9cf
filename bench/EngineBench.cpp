// One frame of a scene of 1,000 objects with 3 components each (update, late update and a
// pending delayed call on each), and the allocations a steady frame makes; and the same scene
// beside many objects that take no part in a frame: hidden ones, and shown ones whose
// components override no per-frame hook. Those should cost nothing per frame.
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

// Would work every frame if it were shown.
struct HiddenWorker : Component {
    int n = 0;
    void onUpdate() override { ++n; }
    void onLateUpdate() override { n += 2; }
};

// Overrides no per-frame hook: scenery, a collider's data, a label.
struct Idle : Component {
    int n = 0;
    void onStart() override { ++n; }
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

// Args: working objects (3 Workers each), hidden objects (a HiddenWorker each, under hidden
// roots of 100), shown objects with one Idle component.
void BM_EngineFrameBeside(benchmark::State& state) {
    Engine engine;
    for (int64_t i = 0; i < state.range(0); ++i) {
        Object& o = engine.createObject("O");
        for (int j = 0; j < 3; ++j) o.addComponent<Worker>();
    }
    Object* root = nullptr;
    for (int64_t i = 0; i < state.range(1); ++i) {
        if (i % 100 == 0) {
            root = &engine.createObject("HiddenRoot");
            root->setActive(false);
        }
        engine.createObject("Hidden", root).addComponent<HiddenWorker>();
    }
    for (int64_t i = 0; i < state.range(2); ++i) engine.createObject("Scenery").addComponent<Idle>();
    engine.frame(1.0 / 30);
    for (auto _ : state) engine.frame(1.0 / 30);
    state.counters["objects"] = double(engine.objects().size());
}
BENCHMARK(BM_EngineFrameBeside)
    ->Args({1000, 0, 0})       // the working scene alone
    ->Args({1000, 100000, 0})  // beside 100,000 hidden objects
    ->Args({1000, 0, 100000})  // beside 100,000 shown objects that override no per-frame hook
    ->Unit(benchmark::kMicrosecond);
}  // namespace
