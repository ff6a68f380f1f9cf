// A highway run killed with SIGKILL at an arbitrary frame keeps every stored value it had
// already printed: the store opens cleanly and holds at least what the last records showed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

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

}  // namespace
