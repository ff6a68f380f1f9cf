#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Rigidbody.h"

namespace {

// One physics step of a road: static boxes in 9 lanes, 4 units apart along z (a third of them
// triggers, like coins and road triggers), and kinematic cars driving through them at 40 units/s
// (0.8 per step), wrapping round at the end of the road. Args: static colliders, moving ones.
void BM_PhysicsStep(benchmark::State& state) {
    const int statics = int(state.range(0));
    const int movers = int(state.range(1));
    const int rows = std::max((statics + 8) / 9, 50);  // at least a 200-unit road
    const float roadLength = float(rows) * 4;
    Engine engine;
    for (int i = 0; i < statics; ++i) {
        Object& o = engine.createObject("Static");
        o.transform().setPosition({float(i % 9) * 3 - 12, 0, float(i / 9) * 4});
        o.addComponent<BoxCollider>().isTrigger = i % 3 == 0;
    }
    std::vector<Transform*> cars;
    for (int i = 0; i < movers; ++i) {
        Object& o = engine.createObject("Car");
        o.addComponent<Rigidbody>().isKinematic = true;
        o.addComponent<BoxCollider>(Vec3{1, 1, 2});
        cars.push_back(&o.transform());
    }
    engine.frame(0.0);  // starts every component; no step yet
    Physics& physics = engine.physics();
    long step = 0;
    auto move = [&] {
        float advance = float(step % 100000) * 0.8f;
        for (size_t i = 0; i < cars.size(); ++i) {
            float z = float(i) * 37.0f + advance;
            z -= roadLength * float(int(z / roadLength));
            cars[i]->setPosition({float(i % 9) * 3 - 12, 0, z});
        }
        ++step;
    };
    for (int i = 0; i < 300; ++i) {  // warm up: the grid and the contact lists reach their size
        move();
        physics.fixedStep(engine);
    }
    for (auto _ : state) {
        move();
        physics.fixedStep(engine);
    }
    state.counters["contacts"] = double(physics.contactCount());
    state.counters["colliders"] = double(physics.colliderCount());
}
BENCHMARK(BM_PhysicsStep)
    ->Args({450, 50})    // the reported figure: 500 colliders, 50 moving
    ->Args({4950, 50})   // ten times the colliders, the same movers
    ->Args({49950, 50})  // a hundred times the colliders, the same movers
    ->Args({250, 250})   // five times the movers
    ->Args({0, 500})     // everything moves
    ->Unit(benchmark::kMicrosecond);

}  // namespace
