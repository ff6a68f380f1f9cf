// The `taxi` executable's contract: exit codes, errors naming file and line, records.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/RunTaxi.h"

namespace {
// Runs the taxi executable through runTaxi with given arguments and script text, then judges it
// from outside by exit code, output records, error text and the store file left on disk. Each test
// makes its own TempDir, so stores aren't shared between tests. Where a test is about persistence,
// a second run opens the same store path and asks for the value with pref. Those pairs depend on
// their order: the run that writes, or must not write, comes first.
std::string writeFile(const TempDir& dir, const std::string& name, const std::string& text) {
    std::string path = dir.file(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}
}  // namespace

TEST(TaxiBinary, FoundationScenarioPasses) {
    TempDir dir;
    TaxiRun run = runTaxi({"--store", dir.file("p.db"), "--seed", "1", "--script",
                           std::string(TAXI_SCENARIOS) + "/foundation.taxi"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The whole list is compared, so a missing, extra or reordered scene record fails. The outer
    // parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(run.records("scene"), (std::vector<std::string>{"scene\tLaunch", "scene\tGame_Scene"}));
    EXPECT_FALSE(run.records("pref").empty());
    EXPECT_FALSE(run.records("state").empty());
}

TEST(TaxiBinary, ExitCodesAndErrorLines) {
    TempDir dir;
    std::string store = dir.file("p.db");
    // Code 2 goes with a line that can't be carried out as written (unknown command, bad count,
    // unknown object or scene), code 1 with a well-formed check that didn't come true.
    struct Case {
        std::string script;
        int code;
        std::string errContains;
    } cases[] = {
        {"frames 1\nbogus 3\n", 2, "s.taxi:2:"},
        {"frames -1\n", 2, "s.taxi:1:"},
        {"frames 1\nexpect state scene Nowhere\n", 1, "s.taxi:2: expected Nowhere, got Launch"},
        {"pose NoSuchThing\n", 2, "no object named NoSuchThing in scene Launch"},
        {"load Atlantis\n", 2, "known: Launch"},
        {"until state frame 5 3\n", 1, "s.taxi:1:"},
        {"until state frame 5\nexpect state frame 5\n", 0, ""},
    };
    for (auto& c : cases) {
        // Each case overwrites the same s.taxi, which is why the expected errors can all name that
        // file.
        std::string path = writeFile(dir, "s.taxi", c.script);
        TaxiRun run = runTaxi({"--store", store, "--seed", "1", "--script", path});
        EXPECT_EQ(run.exitCode, c.code) << c.script << run.err;
        EXPECT_NE(run.err.find(c.errContains), std::string::npos) << c.script << "\nstderr: " << run.err;
    }
}

TEST(TaxiBinary, ABadLineStopsTheScriptBeforeAnythingRuns) {
    TempDir dir;
    std::string path = writeFile(dir, "s.taxi", "setpref Written int 1\nframes x\n");
    TaxiRun run = runTaxi({"--store", dir.file("p.db"), "--seed", "1", "--script", path});
    EXPECT_EQ(run.exitCode, 2);
    TaxiRun check = runTaxi({"--store", dir.file("p.db"), "--seed", "1", "--script", "-"}, "pref Written\n");
    EXPECT_NE(check.out.find("pref\tWritten\tabsent"), std::string::npos) << check.out;
}

TEST(TaxiBinary, ABadStoreIsExitThreeAndLeftUntouched) {
    TempDir dir;
    std::string junk = "this is not a preference store\n";
    std::string path = writeFile(dir, "junk.db", junk);
    // taxi stops before it reads its script: more input than a pipe holds is still waiting.
    std::string script;
    while (script.size() < 1 << 20) script += "frames 1\n";
    TaxiRun run = runTaxi({"--store", path, "--seed", "1", "--script", "-"}, script);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.err.find("junk.db"), std::string::npos) << run.err;
    std::ifstream in(path, std::ios::binary);
    std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Read back in binary and compared whole, so even an appended or converted byte shows.
    EXPECT_EQ(after, junk);
    EXPECT_EQ(runTaxi({"--store", dir.file("missing-dir/p.db"), "--script", "-"}, "").exitCode, 3);
}

TEST(TaxiBinary, StoredValuesSurviveARestartAndQuietKeepsAnswersOnly) {
    TempDir dir;
    std::string store = dir.file("p.db");
    EXPECT_EQ(runTaxi({"--store", store, "--seed", "1", "--script", "-"}, "setpref Coins int 42\n").exitCode,
              0);
    TaxiRun run = runTaxi({"--store", store, "--quiet", "--script", "-"}, "frames 2\npref Coins\n");
    EXPECT_EQ(run.exitCode, 0);
    // Equality rather than a search: one extra record of any kind fails the test.
    EXPECT_EQ(run.out, "pref\tCoins\tint\t42\n");  // no seed, no scene record

    // Every printing command answers under --quiet: a bot on --script - waits for each answer.
    TaxiRun game =
        runTaxi({"--store", store, "--scene", "Game_Scene", "--seed", "1", "--quiet", "--script", "-"},
                "frames 1\npose PLAYER_VEHICLE\ntagged Player\nbuttons\ntexts\ncolour TogglePause\n"
                "print CoinBalance\nactive TogglePause\nstate frame\n");
    EXPECT_EQ(game.exitCode, 0) << game.err;
    for (const char* kind : {"pose", "tagged", "button", "text", "colour", "active", "state"})
        EXPECT_FALSE(game.records(kind).empty()) << kind << " missing under --quiet:\n" << game.out;
    EXPECT_TRUE(game.records("sound").empty() && game.records("scene").empty()) << game.out;
    EXPECT_EQ(game.records("state"), std::vector<std::string>{"state\tframe\t1"});
}

// The demo without --store must not write into the player's save: its default place (under
// XDG_DATA_HOME) stays absent. With --store it plays into that store. Both end with the summary.
TEST(TaxiBinary, TheDemoKeepsOffThePlayersSaveAndEndsWithASummary) {
    TempDir dir;
    const char* before = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer getenv returned; afterwards the
    // pointer serves only to tell an unset variable from a set one.
    std::string saved = before ? before : "";
    setenv("XDG_DATA_HOME", dir.path.c_str(), 1);
    TaxiRun run = runTaxi({"--seed", "6"});
    // Restored before the first ASSERT, since a failed ASSERT leaves the test at once and later
    // tests would inherit the temporary directory.
    if (before)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("taxi"))) << "the demo wrote into the default store";
    auto summary = run.out.rfind("\nThe demo run is over: the taxi hit a traffic car.\n");
    // Must stop here on failure: substr with npos as its start throws.
    ASSERT_NE(summary, std::string::npos) << run.out;
    EXPECT_EQ(run.out.substr(summary).find("\nstate\t"), std::string::npos) << "the summary comes last";
    EXPECT_NE(
        run.out.find("score 14 (best 14), coins 35 this run (balance 35), passengers 0, level 1\n", summary),
        std::string::npos)
        << run.out.substr(summary);

    std::string store = dir.file("demo.db");
    TaxiRun kept = runTaxi({"--seed", "6", "--quiet", "--store", store});
    EXPECT_EQ(kept.exitCode, 0) << kept.err;
    TaxiRun check = runTaxi({"--store", store, "--quiet", "--script", "-"}, "pref HighScore\n");
    // Seed 6 is used again, so the best score of 14 from the summary above is the value expected
    // in the store.
    EXPECT_EQ(check.out, "pref\tHighScore\tint\t14\n");
}

TEST(TaxiBinary, HelpListsOptionsAndCommands) {
    TaxiRun run = runTaxi({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* word : {"--store", "--script", "--signin", "frames", "expect", "setpref", "state frame",
                             "until checks before it runs each frame"})
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
    EXPECT_EQ(runTaxi({"--bogus"}).exitCode, 2);
}
