// Every #include of our own code points down the tiers written in ARCHITECTURE.md:
// platform < shell < progression < highway, garage, openworld, range < scenes < app.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folders that hold the game and the tier of each. Game folders share a tier and never
// include each other.
const std::map<std::string, int>& tiers() {
    // A higher number may include a lower one. This table also decides which folders are scanned,
    // so a new folder stays unchecked until it has an entry, and includes that point into it are
    // reported as outside the game.
    static const std::map<std::string, int> t = {
        {"platform", 0},  {"shell", 1}, {"progression", 2}, {"highway", 3}, {"garage", 3},
        {"openworld", 3}, {"range", 3}, {"scenes", 4},      {"app", 5},
    };
    return t;
}

struct Include {
    std::string file;
    int line;
    std::string target;
};

// The quoted includes of every source file in the tiered folders.
std::vector<Include> quotedIncludes(const fs::path& root) {
    // Only quoted includes match; those in angle brackets are left to the system and libraries.
    // Spaces around the # are allowed, and the capture is the bare path: `#  include "shell/A.h"`
    // gives shell/A.h. A line that starts with // doesn't match.
    static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> out;
    for (const auto& [folder, tier] : tiers()) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (ext != ".h" && ext != ".cpp") continue;
            std::ifstream in(entry.path());
            std::string text;
            for (int n = 1; std::getline(in, text); ++n) {
                std::smatch m;
                if (std::regex_search(text, m, quoted))
                    out.push_back({fs::relative(entry.path(), root).string(), n, m[1]});
            }
        }
    }
    return out;
}

// Why `target`, included from a file in `folder`, breaks the tiers; nullopt when it doesn't.
std::optional<std::string> breach(const std::string& folder, const std::string& target) {
    // The part before the first slash names the target's folder. "platform/Engine.h" gives
    // platform, while a bare "Engine.h" has no slash and is refused even if the file lies next to
    // the including one.
    const auto slash = target.find('/');
    if (slash == std::string::npos)
        return "name it from the repository root (\"" + folder + "/" + target + "\")";
    const std::string to = target.substr(0, slash);
    const auto it = tiers().find(to);
    if (it == tiers().end()) return to + "/ is not a folder of the game";
    // This has to come before the comparison of tiers: a folder has the same tier as itself and
    // would otherwise be refused as a neighbour.
    if (to == folder) return std::nullopt;
    const int from = tiers().at(folder);
    if (it->second > from) return folder + "/ may not include " + to + "/, a tier above it";
    // Tier 3 is the only one that several folders share, so equal tiers of two different folders
    // mean two game folders.
    if (it->second == from)
        return folder + "/ and " + to + "/ are game folders: they never include each other";
    return std::nullopt;
}

// Checks breach() on plain strings, without reading a source file, so a mistake in the rules shows
// up apart from a mistake in the sources.
TEST(Layering, TheRulesThemselves) {
    struct Case {
        const char* folder;
        const char* target;
        bool allowed;
    } cases[] = {
        {"platform", "platform/Engine.h", true},
        {"shell", "platform/Engine.h", true},
        {"platform", "shell/SoundManager.h", false},
        {"highway", "progression/LevelUIManager.h", true},
        {"highway", "garage/Preview.h", false},
        {"garage", "highway/AbilitySystem.h", false},
        {"scenes", "highway/AbilitySystem.h", true},
        {"highway", "scenes/GameSceneRoad.h", false},
        {"app", "scenes/Scenes.h", true},
        {"scenes", "app/Driver.h", false},
        {"shell", "Engine.h", false},
        {"shell", "tests/support/RunTaxi.h", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!breach(c.folder, c.target).has_value(), c.allowed) << c.folder << " -> " << c.target;
}

TEST(Layering, EveryIncludePointsDownTheTiers) {
    const fs::path root = TAXI_SOURCE_DIR;
    const auto includes = quotedIncludes(root);
    // A wrong root would yield an empty list, and the loop below would then pass without having
    // checked anything.
    ASSERT_GT(includes.size(), 100u) << "no sources found under " << root;
    for (const auto& inc : includes) {
        // Paths are relative to the root, so the first part is the tier folder even for a file in
        // a subfolder.
        const std::string folder = inc.file.substr(0, inc.file.find('/'));
        if (auto why = breach(folder, inc.target))
            ADD_FAILURE() << inc.file << ":" << inc.line << ": #include \"" << inc.target << "\": " << *why
                          << " (see ARCHITECTURE.md)";
    }
}

}  // namespace
