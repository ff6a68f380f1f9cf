// The distance score's frame on a store on disk: a record frame whose best changes (one committed
// write), a record frame whose best is unchanged (the write is skipped in memory), and a frame
// below the best (no write at all), with the heap allocations each makes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "highway/TestCharacterController.h"
#include "highway/Test_HighScore.h"
#include "platform/Engine.h"
#include "platform/ParticleEffect.h"
#include "platform/Text.h"
#include "scenes/SharedServices.h"
#include "support/AllocationCounter.h"

namespace fs = std::filesystem;

namespace {

constexpr double kFrame = 1.0 / 30;

// The car with its driver and distance score, the label and the record effect, the experience
// service, on a fresh store file in a temp folder (removed afterwards); one frame run.
struct ScoreScene {
    fs::path dir;
    std::unique_ptr<Engine> engine;
    Test_HighScore* score = nullptr;

    // `speed` units per second, held; `best` the stored "HighScore".
    ScoreScene(float speed, int best) {
        std::string pattern = (fs::temp_directory_path() / "taxi-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dir = pattern;
        engine = std::make_unique<Engine>(Store::open((dir / "prefs.db").string()));
        engine->store().setInt("HighScore", best);
        buildExperienceService(*engine);
        engine->building([&] {
            Object& car = engine->createObject("PLAYER_VEHICLE");
            car.setTag("Player");
            auto& driver = car.addComponent<TestCharacterController>();
            driver.movementSpeed = driver.maxMovementSpeed = speed;
            // Its speed lines, so that it has nothing missing to log each frame.
            driver.Speedlines = &engine->createObject("Speedlines", &car).addComponent<ParticleEffect>();
            auto& effect = engine->createObject("HighRunEffect", &car).addComponent<ParticleEffect>();
            auto& label = engine->createObject("CurrentScore").addComponent<Text>();
            score = &car.addComponent<Test_HighScore>();
            score->CurrentScore = &label;
            score->HighRunEffect = &effect;
        });
        engine->frame(kFrame);
    }
    ~ScoreScene() {
        engine.reset();
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    uint64_t writes() const { return engine->store().writeCount(); }
};

void timeFrames(benchmark::State& state, ScoreScene& s) {
    const uint64_t writesBefore = s.writes();
    const long long allocsBefore = allocationsSoFar();
    for (auto _ : state) s.engine->frame(kFrame);
    const double n = double(state.iterations());
    state.counters["writes_per_frame"] = benchmark::Counter(double(s.writes() - writesBefore) / n);
    state.counters["allocs_per_frame"] = benchmark::Counter(double(allocationsSoFar() - allocsBefore) / n);
}

// 450 units per second: 1.5 points a frame, so the shown score and the best change every frame.
void BM_ScoreRecordFrameChangingBest(benchmark::State& state) {
    ScoreScene s(450, 0);
    const uint64_t before = s.writes();
    timeFrames(state, s);
    if (s.writes() - before != uint64_t(state.iterations()))
        state.SkipWithError("a frame committed no write");
}
BENCHMARK(BM_ScoreRecordFrameChangingBest)->Iterations(2000)->Repetitions(5)->Unit(benchmark::kMicrosecond);

// Speed 0 at the best: every frame runs the record step and writes the same value again.
void BM_ScoreRecordFrameUnchangedBest(benchmark::State& state) {
    ScoreScene s(0, 0);
    const uint64_t before = s.writes();
    timeFrames(state, s);
    if (s.writes() != before) state.SkipWithError("an unchanged best reached the file");
}
BENCHMARK(BM_ScoreRecordFrameUnchangedBest)->Unit(benchmark::kMicrosecond);

// Far below the best: the same frame without any store write, for comparison.
void BM_ScoreFrameBelowBest(benchmark::State& state) {
    ScoreScene s(10, 1000000);
    timeFrames(state, s);
}
BENCHMARK(BM_ScoreFrameBelowBest)->Unit(benchmark::kMicrosecond);

}  // namespace
