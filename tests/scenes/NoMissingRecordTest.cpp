// Every scenario script, each a whole session on a fresh store: no component may report a
// collaborator as missing, and every built scene must be played by one of them. A new scene's
// scenario script joins by being in tests/scenarios; its header comment names the flags it runs
// with ("--scene NAME", "--seed N"; without them the build list's first scene and seed 1).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "scenes/Scenes.h"
#include "support/RunTaxi.h"

namespace fs = std::filesystem;

namespace {

// The --scene and --seed a script's leading comment lines give.
std::vector<std::string> flagsFromHeader(const fs::path& script) {
    std::ifstream in(script);
    std::string header;
    for (std::string line; std::getline(in, line) && line.starts_with('#');) header += line + " ";
    std::vector<std::string> flags;
    std::smatch m;
    if (std::regex_search(header, m, std::regex(R"(--scene ([A-Za-z_]+))")))
        flags.insert(flags.end(), {"--scene", m[1]});
    const bool seeded = std::regex_search(header, m, std::regex(R"(--seed ([0-9]+))"));
    flags.insert(flags.end(), {"--seed", seeded ? std::string(m[1]) : "1"});
    return flags;
}

// The scenes of the build list that have a builder.
std::vector<std::string> builtScenes() {
    Engine engine;
    registerScenes(engine, GameConfig{});
    std::vector<std::string> out;
    for (const std::string& name : engine.sceneNames())
        if (engine.loadScene(name)) out.push_back(name);
    return out;
}

TEST(NoMissingRecord, EveryScenarioRunsWithoutAMissingCollaboratorAndEveryBuiltSceneIsPlayed) {
    std::vector<fs::path> scripts;
    for (const auto& entry : fs::directory_iterator(TAXI_SCENARIOS))
        if (entry.path().extension() == ".taxi") scripts.push_back(entry.path());
    std::sort(scripts.begin(), scripts.end());
    ASSERT_FALSE(scripts.empty());

    std::set<std::string> played;
    for (const fs::path& script : scripts) {
        TempDir dir;
        std::vector<std::string> args = {"--store", dir.file("prefs.db"), "--script", script.string()};
        for (const std::string& flag : flagsFromHeader(script)) args.push_back(flag);
        TaxiRun run = runTaxi(args);
        const std::string name = script.filename().string();
        EXPECT_EQ(run.exitCode, 0) << name << "\n" << run.err;
        for (const std::string& line : run.records("log"))
            EXPECT_EQ(line.find(" is missing"), std::string::npos) << name << ": " << line;
        for (const std::string& line : run.records("scene")) played.insert(line.substr(line.find('\t') + 1));
    }
    for (const std::string& scene : builtScenes())
        EXPECT_TRUE(played.count(scene)) << scene << " is built but no scenario plays it: add one";
}

}  // namespace
