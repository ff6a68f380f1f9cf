// A seeded whole highway run must give the same game on every build: every object's world pose
// after every frame and the store at the end hash to one pinned value.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Driver.h"
#include "platform/Engine.h"
#include "platform/Store.h"
#include "scenes/Scenes.h"
#include "support/RunTaxi.h"

namespace {

// The hash of the whole run below. A change that moves it changes what the game does; if that
// is meant, pin the new value and say in the commit message that the determinism hash moved.
constexpr uint64_t kPinnedHash = 0x7f9ec61aa916b962;

// FNV-1a, 64 bits: simple, and the same on every platform.
class Hasher {
public:
    void bytes(const void* data, size_t n) {
        auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
    }
    void u32(uint32_t v) { bytes(&v, sizeof v); }
    void f(float v) { u32(std::bit_cast<uint32_t>(v)); }
    void text(const std::string& s) {
        u32(uint32_t(s.size()));
        bytes(s.data(), s.size());
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 14695981039346656037ull;
};

// Hashes every live object's name and world pose at the end of each frame.
class PoseHash : public EngineSystem {
public:
    explicit PoseHash(Hasher& h) : h_(h) {}
    void endFrame(Engine& engine) override {
        ++frames;
        h_.u32(uint32_t(engine.objects().size()));
        for (const auto& o : engine.objects()) {
            if (!o->alive()) continue;
            const Transform& t = o->transform();
            const Vec3 p = t.position(), s = t.lossyScale();
            const Quat q = t.rotation();
            h_.text(o->name());
            for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z}) h_.f(v);
        }
    }
    int frames = 0;

private:
    Hasher& h_;
};

void hashStore(const Store& store, Hasher& h) {
    for (const auto& e : store.entries()) {
        h.text(e.key);
        h.u32(uint32_t(e.type));
        if (e.type == Store::Type::Int) h.u32(uint32_t(e.ival));
        if (e.type == Store::Type::Float) h.f(e.fval);
        if (e.type == Store::Type::Text) h.text(e.sval);
    }
}

// Runs a scenario script in this process on a fresh store, hashing every frame's poses.
void hashRun(const char* script, uint64_t seed, Hasher& hash, int& frames) {
    TempDir dir;
    std::ostringstream out, err;
    Driver driver(out, err, /*quiet=*/false, /*fps=*/30);
    Engine engine(Store::open(dir.file("prefs.db")), &driver.sink());
    driver.attach(engine);
    registerScenes(engine, GameConfig{});
    engine.random().setSeed(seed);
    PoseHash poses(hash);
    engine.addSystem(&poses);
    driver.openFirstScene = [&engine] { engine.loadScene("Game_Scene"); };

    const std::string path = std::string(TAXI_SCENARIOS) + "/" + script;
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    ASSERT_EQ(driver.runScript(in, path, false), kExitOk) << err.str();
    engine.removeSystem(&poses);
    hashStore(engine.store(), hash);
    frames += poses.frames;
}

TEST(Determinism, ASeededWholeRunHashesToThePinnedValue) {
    Hasher hash;
    int frames = 0;
    // The whole run (home screen, play, crash, end screen, restart), then a 50-second drive with
    // lane changes and a floating-origin shift.
    hashRun("whole_run.taxi", 1, hash, frames);
    hashRun("highway_drive.taxi", 14, hash, frames);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(frames, 2000) << "the runs are shorter than the scenarios they replay";
    EXPECT_EQ(hash.value(), kPinnedHash)
        << "the determinism hash moved: a seeded whole run no longer gives the same poses and store. "
           "If the change is meant to alter the game, pin the new value in tests/scenes/DeterminismTest.cpp "
           "and say in the commit message that it moves the determinism hash (0x"
        << std::hex << hash.value() << ").";
}

}  // namespace
