// `taxi` given hostile input: words from a script, option values and file names that hold
// control bytes, and scripts that are missing or don't read. Every error is one line with no
// control byte in it (a name with ESC or an OSC sequence can't clear or retitle the terminal),
// and a script that is refused never makes a store.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/RunTaxi.h"

namespace {

const std::string kClear = "\x1b[2J";
const std::string kRetitle = "\x1b]0;owned\x07";

bool hasControlByteBeforeTheEnd(const std::string& line) {
    return std::any_of(line.begin(), line.end() - (line.ends_with('\n') ? 1 : 0), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}

TEST(HostileInput, ControlBytesInErrorsAreShownEscaped) {
    TempDir dir;
    const std::string store = dir.file("prefs.db");
    const std::vector<std::string> game = {"--store", store,      "--scene", "Game_Scene",
                                           "--quiet", "--script", "-"};
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = {"--store", store, "--quiet"};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    };
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string input;
        int exitCode;
    } cases[] = {
        {"a button name", game, "press a" + kClear + "b\n", 2},
        {"a hidden object's name", game, "down \"" + kRetitle + "\"\n", 2},
        {"a state field", game, "state x" + kClear + "\n", 2},
        {"a scene to load", game, "load " + kRetitle + "\n", 2},
        {"an expected value that differs", game, "expect state scene " + kClear + "\n", 1},
        {"a text typed into no field", game, "text Field" + kClear + " hi\n", 2},
        {"a material name", game, "material M" + kClear + " _Color\n", 2},
        {"the --scene option", with({"--scene", "G" + kRetitle, "--script", "-"}), "frames 1\n", 2},
        {"the --signin option", with({"--signin", kClear, "--script", "-"}), "frames 1\n", 2},
        {"an unknown option", with({"--x" + kClear}), "", 2},
        {"the --seed option", with({"--seed", "1" + kRetitle}), "", 2},
        {"a missing script's name", with({"--script", dir.file("no" + kClear + ".taxi")}), "", 2},
    };
    for (const auto& c : cases) {
        TaxiRun run = runTaxi(c.args, c.input);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.what << ": " << run.err;
        EXPECT_FALSE(hasControlByteBeforeTheEnd(run.err)) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find("\\x1b"), std::string::npos) << c.what << ": " << run.err;
    }
}

// The script is read and checked before the store is opened: a refused one leaves no store.
TEST(HostileInput, ARefusedScriptMakesNoStore) {
    TempDir dir;
    const std::string store = dir.file("new/prefs.db");
    std::filesystem::create_directory(dir.file("new"));
    std::filesystem::create_directory(dir.file("folder.taxi"));
    std::ofstream(dir.file("bad.taxi")) << "frames 2\npress play_button\nframes many\n";
    std::ofstream(dir.file("quote.taxi")) << "frames 2\ntext Field \"open\n";
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"missing.taxi", "can't read script"},
        {"folder.taxi", "can't read script"},
        {"bad.taxi", "bad.taxi:3: "},
        {"quote.taxi", "quote.taxi:2: "},
    };
    for (const auto& c : cases) {
        TaxiRun run = runTaxi({"--store", store, "--script", dir.file(c.script)});
        EXPECT_EQ(run.exitCode, 2) << c.script << ": " << run.err;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << c.script << ": " << run.err;
        EXPECT_TRUE(std::filesystem::is_empty(dir.file("new"))) << c.script;
    }
}

}  // namespace
