// A highway run killed with SIGKILL keeps every stored value it had already printed: the store
// opens cleanly and holds at least what the last records showed. The fault runs stop `taxi` at
// an exact file write (tests/support/WriteFaults.cpp, preloaded), so each kill point and each
// full disk is the same on every run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/Records.h"
#include "platform/Store.h"
#include "support/RunTaxi.h"

extern char** environ;

namespace {

const char* kKeys[] = {"Main Amount", "HighScore", "TotalPassengerCount"};

// The driving loop: weave between lanes, take what comes, print the stored values.
std::string scriptChunk() {
    std::string s = "swipe left\nframes 20\nswipe right\nframes 20\n";
    for (const char* k : kKeys) s += std::string("pref \"") + k + "\"\n";
    return s;
}

struct Child {
    pid_t pid = -1;
    int in = -1, out = -1;
};

Child start(const std::string& store) {
    int inPipe[2], outPipe[2];
    EXPECT_EQ(pipe(inPipe), 0);
    EXPECT_EQ(pipe(outPipe), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, inPipe[0], 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    std::vector<std::string> args = {TAXI_BINARY, "--store", store,     "--scene",  "Game_Scene",
                                     "--seed",    "7",       "--quiet", "--script", "-"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    Child c;
    EXPECT_EQ(posix_spawn(&c.pid, TAXI_BINARY, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(inPipe[0]);
    close(outPipe[1]);
    c.in = inPipe[1];
    c.out = outPipe[0];
    return c;
}

void send(const Child& c, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        long w = writeToPipe(c.in, text.data() + done, text.size() - done);
        if (w <= 0) return;
        done += size_t(w);
    }
}

// Reads whole lines until `count` pref records have arrived; keeps the last value of each key.
void readPrefs(const Child& c, int count, std::map<std::string, long long>& last, std::string& pending) {
    char buf[4096];
    int seen = 0;
    while (seen < count) {
        ssize_t r = read(c.out, buf, sizeof buf);
        if (r <= 0) return;
        pending.append(buf, size_t(r));
        size_t nl;
        while ((nl = pending.find('\n')) != std::string::npos) {
            std::string line = pending.substr(0, nl);
            pending.erase(0, nl + 1);
            std::istringstream fields(line);
            std::string kind, key, type, value;
            std::getline(fields, kind, '\t');
            std::getline(fields, key, '\t');
            std::getline(fields, type, '\t');
            std::getline(fields, value, '\t');
            if (kind != "pref") continue;
            ++seen;
            if (type == "int") last[key] = std::stoll(value);
            if (type == "absent") last[key] = 0;
        }
    }
}

TEST(Durability, AKilledRunKeepsWhatItHadStored) {
    std::mt19937 rng(12345);
    for (int round = 0; round < 4; ++round) {
        TempDir dir;
        std::string store = dir.file("prefs.db");
        Child c = start(store);
        send(c, "frames 5\npress play_button\nframes 40\n");
        std::map<std::string, long long> last;
        std::string pending;
        int chunks = 1 + int(rng() % 6);
        for (int i = 0; i < chunks; ++i) {
            send(c, scriptChunk());
            readPrefs(c, 3, last, pending);
        }
        // Kill somewhere inside the next stretch of frames, not at a line boundary.
        send(c, "frames 100000\n");
        usleep(useconds_t(1000 + rng() % 30000));
        kill(c.pid, SIGKILL);
        int status = 0;
        waitpid(c.pid, &status, 0);
        close(c.in);
        close(c.out);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        std::unique_ptr<Store> reopened;
        ASSERT_NO_THROW(reopened = Store::open(store)) << "round " << round;
        for (const char* k : kKeys) {
            ASSERT_TRUE(last.count(k)) << k << " was never printed in round " << round;
            EXPECT_GE(reopened->getInt(k), last[k]) << k << " in round " << round;
        }
    }
}

// --- fault runs ---------------------------------------------------------------------------

// A whole run on a fresh store: the home screen, play, the drive until the road ends it, the
// end screen with the run settled, and a restart. After each step the run prints its frame,
// whether the run has ended and every stored value, so a run cut short shows how far it got.
std::string wholeRun() {
    const std::string report = "state frame\nstate endgame\nprefs\n";
    // A fresh store: the welcome dialog opens at the first frame and the crash opens the first
    // crash dialog; each freezes time until it is closed.
    std::string s = "frames 2\npress CloseInterface\n" + report + "press play_button\n" + report;
    for (int i = 0; i < 56; ++i) s += "frames 15\n" + report;
    return s + "press CloseInterface\nframes 35\n" + report + "press restart_button\nframes 5\n" + report;
}

// What one report showed: each stored value as "type:value", and whether the run had ended.
struct Report {
    std::map<std::string, std::string> prefs;
    bool ended = false;
    bool operator==(const Report&) const = default;
};

std::vector<Report> reports(const TaxiRun& run) {
    std::vector<Report> out;
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, '\t');) f.push_back(field);
        if (f.size() == 3 && f[0] == "state" && f[1] == "frame") out.emplace_back();
        if (out.empty()) continue;
        if (f.size() == 3 && f[0] == "state" && f[1] == "endgame") out.back().ended = f[2] == "true";
        if (f.size() == 4 && f[0] == "pref") out.back().prefs[f[1]] = f[2] + ":" + f[3];
    }
    return out;
}

std::map<std::string, std::string> storedValues(const std::string& path) {
    std::map<std::string, std::string> out;
    auto store = Store::open(path);
    for (const auto& e : store->entries()) {
        std::string value = e.type == Store::Type::Int     ? std::to_string(e.ival)
                            : e.type == Store::Type::Float ? Records::formatFloat(e.fval)
                                                           : e.sval;
        const char* type = e.type == Store::Type::Int     ? "int"
                           : e.type == Store::Type::Float ? "float"
                                                          : "text";
        out[e.key] = std::string(type) + ":" + value;
    }
    return out;
}

std::vector<std::string> faultEnv(const std::string& kind, long long at, const std::string& countFile = "") {
    std::vector<std::string> env = {"LD_PRELOAD=" TAXI_WRITE_FAULTS, "ASAN_OPTIONS=verify_asan_link_order=0",
                                    "TAXI_FAULT=" + kind, "TAXI_FAULT_AT=" + std::to_string(at)};
    if (!countFile.empty()) env.push_back("TAXI_FAULT_COUNT=" + countFile);
    return env;
}

TaxiRun playWholeRun(const std::string& store, const std::vector<std::string>& env) {
    return runTaxi({"--store", store, "--scene", "Game_Scene", "--seed", "1", "--quiet", "--script", "-"},
                   wholeRun(), env);
}

// The uncut run: every report it makes and the number of file writes it takes.
struct Reference {
    std::vector<Report> reports;
    long long writes = 0;
};

const Reference& reference() {
    static const Reference ref = [] {
        TempDir dir;
        Reference r;
        TaxiRun run = playWholeRun(dir.file("prefs.db"), faultEnv("none", 0, dir.file("count")));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        r.reports = reports(run);
        std::ifstream(dir.file("count")) >> r.writes;
        return r;
    }();
    return ref;
}

// What a store left by a cut-short run must hold: every value of the last report it made (so
// nothing printed is lost), each value one that the uncut run shows at that report or later,
// and each batch all or none (the run's bests and overall score are settled together).
// Reports come whole: a run is only cut short inside a step that writes, never in a report.
void expectConsistent(const std::map<std::string, std::string>& stored, const std::vector<Report>& printed,
                      const std::string& where) {
    const auto& all = reference().reports;
    ASSERT_LE(printed.size(), all.size()) << where;
    for (size_t i = 0; i < printed.size(); ++i) ASSERT_EQ(printed[i], all[i]) << where << " report " << i;
    const size_t from = printed.empty() ? 0 : printed.size() - 1;
    if (!printed.empty()) {
        for (const auto& [key, value] : all[from].prefs)
            EXPECT_TRUE(stored.count(key)) << where << ": lost " << key << " (" << value << ")";
    }
    // A counter may stop between the values two reports show: the step in between was cut short.
    auto between = [&](const std::string& key, const std::string& value) {
        if (!value.starts_with("int:") || from + 1 >= all.size()) return false;
        auto intAt = [&](size_t i) {
            auto it = all[i].prefs.find(key);
            return it == all[i].prefs.end() ? 0LL : std::stoll(it->second.substr(4));
        };
        const long long v = std::stoll(value.substr(4)), a = intAt(from), b = intAt(from + 1);
        return std::min(a, b) <= v && v <= std::max(a, b);
    };
    for (const auto& [key, value] : stored) {
        bool seen = between(key, value);
        for (size_t i = from; i < all.size() && !seen; ++i)
            seen = all[i].prefs.count(key) && all[i].prefs.at(key) == value;
        EXPECT_TRUE(seen) << where << ": " << key << " holds " << value
                          << ", which the run never stored there";
    }
    EXPECT_EQ(stored.count("LongestCoinRun"), stored.count("OverAllScore")) << where << ": half a settlement";
}

TEST(Durability, KilledAtAnyWriteOfAWholeRunOrOfTheNextStartLosesNothing) {
    const Reference& ref = reference();
    ASSERT_GT(ref.writes, 40);
    ASSERT_TRUE(ref.reports.back().prefs.count("OverAllScore")) << "the run was never settled";
    // Kill points spread over every stage: the store's creation, the home screen's first values,
    // the drive, the settlement and the restart; each alternately before a write and half-way
    // through one. Every other one is followed by a kill while the next `taxi` opens the store.
    const long long step = std::max(1LL, ref.writes / 30);
    std::vector<long long> points = {1, 2, 3, 4};  // the store being made, write by write
    for (long long at = 5; at <= ref.writes; at += step) points.push_back(at);
    int kills = 0, reopenKills = 0;
    for (long long at : points) {
        ++kills;
        const std::string kind = kills % 2 ? "tear" : "kill";
        const std::string where = kind + " at write " + std::to_string(at);
        TempDir dir;
        const std::string store = dir.file("prefs.db");
        TaxiRun run = playWholeRun(store, faultEnv(kind, at));
        ASSERT_EQ(run.exitCode, 128 + SIGKILL) << where << ": " << run.err;
        std::map<std::string, std::string> stored;
        ASSERT_NO_THROW(stored = storedValues(store)) << where;
        expectConsistent(stored, reports(run), where);

        if (kills % 2) continue;
        // The next start on what the kill left: opening it, its first frames and its close
        // (which folds the log into the file) may be killed as well and still keep everything.
        const long long reopenAt = 1 + (kills / 2) % 4;
        TaxiRun next = runTaxi({"--store", store, "--scene", "Game_Scene", "--quiet", "--script", "-"},
                               "frames 2\n", faultEnv("tear", reopenAt));
        if (next.exitCode == 128 + SIGKILL) ++reopenKills;
        std::map<std::string, std::string> after;
        ASSERT_NO_THROW(after = storedValues(store))
            << where << ", then at write " << reopenAt << " of the next start";
        for (const auto& [key, value] : stored)
            EXPECT_EQ(after[key], value) << where << ", then at write " << reopenAt << " of the next start";
    }
    RecordProperty("kills", kills);
    RecordProperty("reopen_kills", reopenKills);
    EXPECT_GE(kills, 20);
    EXPECT_GE(reopenKills, 10);
}

// A full disk from any write on, the settlement's writes inside the end screen's routine among
// them: the run ends with exit 3 and one line naming the file, keeping what was committed. Only
// a full disk at the last writes, the fold of the log into the file on close, leaves the run
// whole: its values stay in the log.
TEST(Durability, AFullDiskAtAnyWriteEndsTheRunWithOneLineAndKeepsWhatWasCommitted) {
    const Reference& ref = reference();
    int runs = 0, failed = 0, inSettlement = 0;
    for (long long at = 1; at <= ref.writes; ++at) {
        // Every write of the store's making and of the run's last quarter (the end of the drive,
        // the settlement, the restart and the close); every fourth one of the drive before it.
        if (at > 12 && at <= ref.writes * 3 / 4 && at % 4 != 0) continue;
        ++runs;
        const std::string where = "full disk from write " + std::to_string(at);
        TempDir dir;
        const std::string store = dir.file("prefs.db");
        TaxiRun run = playWholeRun(store, faultEnv("full", at));
        auto printed = reports(run);
        if (run.exitCode == 0) {
            EXPECT_EQ(run.err, "") << where;
            EXPECT_EQ(printed, ref.reports) << where;
        } else {
            ASSERT_EQ(run.exitCode, 3) << where << ": " << run.err;
            ++failed;
            EXPECT_TRUE(run.err.starts_with("taxi: " + store + ": ")) << where << ": " << run.err;
            EXPECT_NE(run.err.find("disk is full"), std::string::npos) << where << ": " << run.err;
            // Past the opening, the line names the key whose write (or whose batch) was refused.
            if (run.err.find("can't open the preference store") == std::string::npos) {
                EXPECT_NE(run.err.find(" key '"), std::string::npos) << where << ": " << run.err;
            }
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << where << ": " << run.err;
            if (!printed.empty() && printed.back().ended && !printed.back().prefs.count("OverAllScore"))
                ++inSettlement;
        }
        if (run.err.find("can't open the preference store") != std::string::npos) {
            // A store that could not be made is not left behind, nor are its side files.
            EXPECT_TRUE(std::filesystem::is_empty(dir.path)) << where;
            continue;
        }
        std::map<std::string, std::string> stored;
        ASSERT_NO_THROW(stored = storedValues(store)) << where;
        expectConsistent(stored, printed, where);
    }
    RecordProperty("writes", int(ref.writes));
    RecordProperty("runs", runs);
    RecordProperty("failed_runs", failed);
    RecordProperty("failed_in_settlement", inSettlement);
    EXPECT_GT(failed, ref.writes / 4);
    EXPECT_GE(inSettlement, 1);
}

// --- another taxi, another program ------------------------------------------------------

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs SQL on the file as another program would, with its own SQLite connection.
std::string otherProgram(const std::string& path, const std::string& statements, int flags) {
    sqlite3* db = nullptr;
    std::string result = "error";
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) == SQLITE_OK) {
        char* error = nullptr;
        result.clear();
        auto row = [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) += values[0] ? values[0] : "NULL";
            return 0;
        };
        if (sqlite3_exec(db, statements.c_str(), row, &result, &error) != SQLITE_OK) result = "error";
        sqlite3_free(error);
    }
    sqlite3_close(db);
    return result;
}

// A second taxi on a store that a first one has open would play on its own stale copy of the
// values and overwrite the first one's progress: it is refused and touches nothing. Another
// program reading the store, or folding its log into the file, is not held up.
TEST(Durability, ASecondTaxiOnAStoreInUseIsRefused) {
    TempDir dir;
    const std::string store = dir.file("prefs.db");
    Child first = start(store);
    send(first, "frames 5\npress play_button\nframes 40\n" + scriptChunk());
    std::map<std::string, long long> last;
    std::string pending;
    readPrefs(first, 3, last, pending);  // the first one is between commands: it writes nothing now

    const std::string bytes = fileBytes(store), log = fileBytes(store + "-wal");
    TaxiRun second = runTaxi({"--store", store, "--scene", "Game_Scene", "--script", "-"}, "frames 100\n");
    EXPECT_EQ(second.exitCode, 3);
    EXPECT_EQ(second.err, "taxi: " + store + ": the store is in use by another taxi process (pid " +
                              std::to_string(first.pid) + ")\n");
    EXPECT_EQ(second.out, "");
    EXPECT_EQ(fileBytes(store), bytes);
    EXPECT_EQ(fileBytes(store + "-wal"), log);

    EXPECT_EQ(otherProgram(store, "SELECT count(*) > 0 FROM prefs", SQLITE_OPEN_READONLY), "1");
    EXPECT_EQ(otherProgram(store, "PRAGMA wal_checkpoint(PASSIVE)", SQLITE_OPEN_READWRITE), "0");  // not busy

    send(first, scriptChunk());
    readPrefs(first, 3, last, pending);
    close(first.in);
    int status = 0;
    waitpid(first.pid, &status, 0);
    close(first.out);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // Once the first has gone, the store is free.
    EXPECT_EQ(runTaxi({"--store", store, "--scene", "Game_Scene", "--quiet", "--script", "-"}, "frames 2\n")
                  .exitCode,
              0);
}

// A killed taxi leaves its log; another program's database then put in the store's place is
// refused, and neither file changes: the log never reaches a file that isn't a store.
TEST(Durability, AStaleLogNeverReachesAFileThatIsNotAStore) {
    TempDir dir;
    const std::string store = dir.file("prefs.db");
    ASSERT_EQ(playWholeRun(store, faultEnv("kill", reference().writes / 2)).exitCode, 128 + SIGKILL);
    ASSERT_GT(fileBytes(store + "-wal").size(), 0u);

    const std::string other = dir.file("other.db");
    ASSERT_EQ(otherProgram(other,
                           "CREATE TABLE scores(name TEXT, points INTEGER); "
                           "INSERT INTO scores VALUES('a', 1); SELECT count(*) FROM scores",
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE),
              "1");
    std::filesystem::copy_file(other, store, std::filesystem::copy_options::overwrite_existing);
    const std::string bytes = fileBytes(store), log = fileBytes(store + "-wal");

    TaxiRun run = runTaxi({"--store", store, "--scene", "Game_Scene", "--script", "-"}, "frames 100\n");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.starts_with("taxi: " + store + ": not a preference store")) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(fileBytes(store), bytes);
    EXPECT_EQ(fileBytes(store + "-wal"), log);
}

}  // namespace
