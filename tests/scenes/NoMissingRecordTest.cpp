// Every built scene through a whole session, on a fresh store: no component may report a
// collaborator as missing. A new scene adds the session that plays it to `sessions`.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "scenes/Scenes.h"
#include "support/RunTaxi.h"

namespace {

struct Session {
    const char* script;  // in tests/scenarios
    const char* scene;   // the first scene, or nullptr for the build list's first
    const char* seed;
};

// Whole sessions, each as its script's header says to run it.
const Session sessions[] = {
    {"foundation.taxi", nullptr, "1"},                 // Launch
    {"whole_run.taxi", "Game_Scene", "1"},             // a highway run, its end and a restart
    {"highway_drive.taxi", "Game_Scene", "14"},        // lane changes and an origin shift
    {"garage_purchase.taxi", nullptr, "1"},            // Shop_Scene from the highway and back
    {"openworld_economy.taxi", "OpenWorldTest", "1"},  // the open world's economy
    {"shooting_range.taxi", nullptr, "1"},             // ShootingRange, through every other scene
};

// The scenes of the build list that have a builder.
std::vector<std::string> builtScenes() {
    Engine engine;
    registerScenes(engine, GameConfig{});
    std::vector<std::string> out;
    for (const std::string& name : engine.sceneNames())
        if (engine.loadScene(name)) out.push_back(name);
    return out;
}

TEST(NoMissingRecord, EveryBuiltSceneRunsAWholeSessionWithoutAMissingCollaborator) {
    std::set<std::string> visited;
    for (const Session& s : sessions) {
        TempDir dir;
        std::vector<std::string> args = {"--store",  dir.file("prefs.db"),
                                         "--seed",   s.seed,
                                         "--script", std::string(TAXI_SCENARIOS) + "/" + s.script};
        if (s.scene) args.insert(args.end(), {"--scene", s.scene});
        TaxiRun run = runTaxi(args);
        EXPECT_EQ(run.exitCode, 0) << s.script << "\n" << run.err;
        for (const std::string& line : run.records("log"))
            EXPECT_EQ(line.find(" is missing"), std::string::npos) << s.script << ": " << line;
        for (const std::string& line : run.records("scene")) visited.insert(line.substr(line.find('\t') + 1));
    }
    for (const std::string& scene : builtScenes())
        EXPECT_TRUE(visited.count(scene)) << scene << " is built but no session here plays it: add one";
}

}  // namespace
