// What a script's `until state FIELD VALUE` costs per poll on a driving highway, beside the
// frame it runs between polls: one field asked for, and every field (`state`).
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/Driver.h"
#include "highway/GameEndSystem.h"
#include "platform/Engine.h"
#include "scenes/Scenes.h"
#include "support/TutorialsSeen.h"

namespace {

struct DrivenHighway {
    std::ostringstream out, err;
    Driver driver{out, err, true, 30};
    Engine engine{Store::memory(), &driver.sink()};
    DrivenHighway() {
        driver.attach(engine);
        markTutorialsSeen(engine.store());  // the dialogs would hold the run still
        registerScenes(engine, GameConfig{});
        engine.loadScene("Game_Scene");
        engine.frame(1.0 / 30);
        engine.findObjectOfType<GameEndSystem>()->play_button();
        for (int i = 0; i < 60; ++i) engine.frame(1.0 / 30);
    }
    int poll(const std::vector<std::string>& args) {
        out.str("");
        return driver.execute(Command{"state", args, 1});
    }
};

void BM_StatePollOneField(benchmark::State& state) {
    DrivenHighway h;
    for (auto _ : state)
        if (h.poll({"endgame"}) != -1) state.SkipWithError("state endgame failed");
}
BENCHMARK(BM_StatePollOneField)->Unit(benchmark::kMicrosecond);

void BM_StatePollEveryField(benchmark::State& state) {
    DrivenHighway h;
    for (auto _ : state)
        if (h.poll({}) != -1) state.SkipWithError("state failed");
}
BENCHMARK(BM_StatePollEveryField)->Unit(benchmark::kMicrosecond);

}  // namespace
