// A seeded 10-minute highway run on a store file, as a player would drive it: play from the home
// screen, swipe toward each segment's open lane and around what blocks the car's own, restart
// from the end screen after every crash. Timed end to end (scene load and the script's own looks
// at the road included), with every frame also timed on its own and sorted by what happened in
// it; and single frames of each kind: a steady frame, a refill (a segment hand-off), an origin
// shift and a frame whose only event is a store write.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "highway/GameEndSystem.h"
#include "highway/ObstructionTraffic.h"
#include "highway/RoadSpawner.h"
#include "highway/TestCharacterController.h"
#include "highway/Test_LaneElements.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Pointer.h"
#include "platform/Store.h"
#include "scenes/Scenes.h"
#include "support/AllocationCounter.h"
#include "support/TutorialsSeen.h"

namespace fs = std::filesystem;

namespace {

constexpr double kFrame = 1.0 / 30;
constexpr int kRunFrames = 18000;  // 10 minutes at 30 fps
constexpr double kRunSeconds = kRunFrames * kFrame;
constexpr uint64_t kSeed = 1;
constexpr float kLaneWidth = 2.5f;
// A segment's obstacles stand at local z -4 to 7 and are a unit deep or a 4-unit car long; the
// player's car is 4 long. The car steers for the first segment whose obstacle band it hasn't
// left yet.
constexpr float kObstacleBandEnd = 7 + 2;
constexpr float kCarHalfLength = 2;
// Half the depth of a barrier and of a traffic car, and how far a traffic car comes toward the
// player while the player's car changes lane.
constexpr float kBarrierReach = 0.5f;
constexpr float kTrafficReach = 2;
constexpr float kTrafficLead = 8 * 0.6f;

// Counts what the game reports and drops it, as the driver does with --quiet.
class CountingSink : public RecordSink {
public:
    void write(const Record& record) override {
        ++records;
        if (record.kind == "error") {
            ++errors;
            if (firstError.empty()) firstError = record.fields.empty() ? "?" : record.fields.front();
        }
    }
    uint64_t records = 0;
    uint64_t errors = 0;
    std::string firstError;
};

// A store file in a fresh temp folder, removed afterwards.
struct StoreFolder {
    StoreFolder() {
        std::string pattern = (fs::temp_directory_path() / "taxi-wholerun-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dir = pattern;
    }
    ~StoreFolder() {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    std::string file() const { return (dir / "prefs.db").string(); }
    fs::path dir;
};

// What happened in one frame.
enum FrameKind : unsigned {
    Steady = 0,
    Refill = 1u << 0,       // a segment was handed to the front
    OriginShift = 1u << 1,  // the world moved back (not a restart)
    StoreWrite = 1u << 2,   // at least one committed write
    Recorded = 1u << 3,     // a sound, log line, score report, ...
    Fed = 1u << 4,          // the script fed a press for this frame
    Stopped = 1u << 5,      // the car was not driving at its start or end
    Spawned = 1u << 6,      // an object was created or destroyed (a traffic crash's smoke, scenery)
    BestOnly = 1u << 7,     // the one write was the new best distance ("HighScore")
};

struct FrameResult {
    unsigned kind = Steady;
    int64_t nanoseconds = 0;
    long long allocations = 0;
    uint64_t writes = 0;
};

// One player's run. The script only looks at the game between frames; the frame itself runs
// exactly as in the driver.
class WholeRun {
public:
    WholeRun() : engine_(Store::open(folder_.file()), &sink_) {
        engine_.random().setSeed(kSeed);
        markTutorialsSeen(engine_.store());  // the dialogs would hold the run still
        registerScenes(engine_, GameConfig{});
        if (!engine_.loadScene("Game_Scene")) throw std::runtime_error("no Game_Scene");
        Object* car = engine_.find("PLAYER_VEHICLE", true);
        if (!car) throw std::runtime_error("no PLAYER_VEHICLE");
        driver_ = car->getComponent<TestCharacterController>();
        end_ = car->getComponent<GameEndSystem>();
        Object* road = engine_.find("RoadSpawner", true);
        road_ = road ? road->getComponent<RoadSpawner>() : nullptr;
        play_ = engine_.find("play_button", true);
        restart_ = engine_.find("EndScreen/restart_button", true);
        if (!driver_ || !end_ || !road_ || !play_ || !restart_)
            throw std::runtime_error("Game_Scene lacks a part the script drives");
        // The lane content is pooled: every segment's obstacles are there from the start.
        for (const auto& h : road_->roads)
            if (auto* lanes = h ? h->getComponent<Test_LaneElements>() : nullptr)
                for (const auto& o : lanes->SpawnedObsticles) obstacles_.push_back(o);
    }

    // Feeds the script's input for the next frame, runs it and says what happened in it.
    FrameResult step() {
        unsigned kind = feed();
        const bool drivingBefore = !driver_->game_over;
        const float zBefore = driver_->transform().position().z;
        const Object* frontBefore = road_->roads.empty() ? nullptr : road_->roads.back().get();
        const int openLaneBefore = road_->clearLane;  // what the next refill keeps open
        const uint64_t writesBefore = engine_.store().writeCount();
        const uint64_t recordsBefore = sink_.records;
        const size_t objectsBefore = engine_.objects().size();
        const Object* lastBefore = engine_.objects().empty() ? nullptr : engine_.objects().back().get();
        const int32_t bestBefore = engine_.store().getInt("HighScore");

        const long long allocationsBefore = allocationsSoFar();
        const auto t0 = std::chrono::steady_clock::now();
        engine_.frame(kFrame);
        const auto t1 = std::chrono::steady_clock::now();
        FrameResult r;
        r.allocations = allocationsSoFar() - allocationsBefore;
        r.nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(t1 - t0).count();

        ++frames_;
        r.writes = engine_.store().writeCount() - writesBefore;
        if (r.writes) kind |= StoreWrite;
        if (r.writes == 1 && engine_.store().getInt("HighScore") != bestBefore) kind |= BestOnly;
        if (engine_.objects().size() != objectsBefore ||
            (engine_.objects().empty() ? nullptr : engine_.objects().back().get()) != lastBefore)
            kind |= Spawned;
        if (sink_.records != recordsBefore) kind |= Recorded;
        if (!drivingBefore || driver_->game_over) kind |= Stopped;
        if (!road_->roads.empty() && road_->roads.back().get() != frontBefore) {
            kind |= Refill;
            openLanes_[road_->roads.back().get()] = openLaneBefore;
        }
        if (!(kind & Fed) && driver_->transform().position().z < zBefore - 1) kind |= OriginShift;
        r.kind = kind;
        if (sink_.errors && !errorSeen_) {
            errorSeen_ = true;
            throw std::runtime_error("the game reported an error: " + sink_.firstError);
        }
        return r;
    }

    // Runs frames until one of `wanted` kind (every bit of `wanted` set, none of `unwanted`),
    // and returns it; throws if none comes within `limit` frames.
    FrameResult until(unsigned wanted, unsigned unwanted, int limit = 100000) {
        for (int i = 0; i < limit; ++i) {
            FrameResult r = step();
            if ((r.kind & wanted) == wanted && !(r.kind & unwanted)) return r;
        }
        throw std::runtime_error("no frame of the wanted kind came");
    }

    Engine& engine() { return engine_; }
    int frames() const { return frames_; }
    int runsStarted() const { return runsStarted_; }
    int swipes() const { return swipes_; }
    double distance() const { return distance_; }

private:
    // The script: play once the home screen takes it, restart once the end screen does, and
    // while driving, when no lane change or swipe is under way, the swipe chooseLaneChange picks.
    unsigned feed() {
        Pointer& pointer = engine_.input().pointer();
        if (!played_) {
            played_ = true;
            ++runsStarted_;
            return pointer.press(*play_) ? Fed : Steady;
        }
        if (end_->endgame) {
            if (restart_->activeInHierarchy() && !restartQueued_ && pointer.press(*restart_)) {
                restartQueued_ = true;
                ++runsStarted_;
                return Fed;
            }
            return Steady;
        }
        restartQueued_ = false;
        if (driver_->game_over) return Steady;
        distance_ += driver_->movementSpeed * kFrame;

        if (swipeFrames_ > 0) {
            --swipeFrames_;
            return Steady;
        }
        if (driver_->LerpSwipe) return Steady;
        int lane = driver_->MoveFromLane;
        int step = chooseLaneChange(lane);
        if (step == 0) return Steady;
        Input& input = engine_.input();
        const Vec2 centre{Input::screenWidthPx / 2, Input::screenHeightPx / 2};
        const float dir = float(step);
        input.touch(0, TouchPhase::Began, centre);
        input.touch(0, TouchPhase::Moved, centre + Vec2{dir * 50, 0});
        input.touch(0, TouchPhase::Ended, centre + Vec2{dir * 100, 0});
        swipeFrames_ = 3;
        ++swipes_;
        return Steady;
    }

    // -1, +1 or 0: toward the open lane of the segment ahead when the lane beside is clear, or
    // out of the way of an obstruction ahead in the car's own lane.
    int chooseLaneChange(int lane) const {
        const float z = driver_->transform().position().z;
        const float v = driver_->movementSpeed;
        // Room for the 0.25 s lane change and the frames the swipe takes to land, with a margin.
        const float besideTo = z + kCarHalfLength + v * 0.4f + 1;
        const float besideFrom = z - kCarHalfLength - 1;
        auto clear = [&](int l, float from, float to) { return l >= 0 && l <= 4 && !blocked(l, from, to); };
        const int target = openLaneAhead();
        if (target != lane) {
            int toward = target > lane ? 1 : -1;
            if (clear(lane + toward, besideFrom, besideTo)) return toward;
        }
        if (!blocked(lane, z + kCarHalfLength, z + kCarHalfLength + v * 0.6f + 2)) return 0;
        int first = target >= lane ? 1 : -1;
        for (int step : {first, -first})
            if (clear(lane + step, besideFrom, besideTo)) return step;
        return 0;
    }

    // An obstruction shown in `lane` that overlaps [from, to] along the road, counting where a
    // traffic car will have driven to meanwhile.
    bool blocked(int lane, float from, float to) const {
        const float laneX = float(lane - 2) * kLaneWidth;
        for (const auto& h : obstacles_) {
            Object* o = h.get();
            if (!o || !o->activeInHierarchy() || !o->compareTag("Obstruction")) continue;
            const Vec3 p = o->transform().position();
            if (std::fabs(p.x - laneX) > kLaneWidth / 2 + 0.5f) continue;
            const float reach = o->getComponent<ObstructionTraffic>() ? kTrafficReach : kBarrierReach;
            if (p.z + reach >= from && p.z - reach - (reach > kBarrierReach ? kTrafficLead : 0) <= to)
                return true;
        }
        return false;
    }

    // The open lane of the first segment whose obstacles the car hasn't passed.
    int openLaneAhead() const {
        const float rear = driver_->transform().position().z - kCarHalfLength;
        for (const auto& h : road_->roads) {
            Object* segment = h.get();
            if (!segment) continue;
            if (segment->transform().position().z + kObstacleBandEnd < rear) continue;
            auto open = openLanes_.find(segment);
            return open == openLanes_.end() ? 2 : open->second;  // not yet refilled: lane 2 open
        }
        return driver_->MoveFromLane;
    }

    StoreFolder folder_;
    CountingSink sink_;
    Engine engine_;
    TestCharacterController* driver_ = nullptr;
    GameEndSystem* end_ = nullptr;
    RoadSpawner* road_ = nullptr;
    Object* play_ = nullptr;
    Object* restart_ = nullptr;
    bool played_ = false;
    bool restartQueued_ = false;
    bool errorSeen_ = false;
    std::vector<Handle<Object>> obstacles_;
    std::map<const Object*, int> openLanes_;  // the open lane of each segment's last refill
    int swipeFrames_ = 0;
    int frames_ = 0;
    int runsStarted_ = 0;
    int swipes_ = 0;
    double distance_ = 0;
};

double percentile(std::vector<int64_t> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = size_t(p * double(v.size() - 1) + 0.5);
    return double(v[std::min(i, v.size() - 1)]);
}

constexpr unsigned kNotSteady = ~0u;         // any flag at all
constexpr int kWarmFrames = kRunFrames / 2;  // the second half: lists and records at their size

// The whole 10 minutes, scene load included, end to end; every frame also timed on its own.
void BM_WholeRun10Minutes(benchmark::State& state) {
    std::vector<int64_t> all, steady, refill, shift, write, best;
    long long steadyAllocations = 0, warmSteadyAllocations = 0, allAllocations = 0;
    uint64_t writes = 0;
    int64_t firstFrame = 0;
    int runs = 0, swipes = 0;
    double distance = 0;
    all.reserve(size_t(kRunFrames) * 5);  // every run's frames: the worst and the p99.9 over all of them
    for (auto _ : state) {
        auto run = std::make_unique<WholeRun>();
        for (int i = 0; i < kRunFrames; ++i) {
            FrameResult r = run->step();
            all.push_back(r.nanoseconds);
            allAllocations += r.allocations;
            writes += r.writes;
            if (i == 0) firstFrame = r.nanoseconds;
            if (r.kind == Steady) {
                steady.push_back(r.nanoseconds);
                steadyAllocations += r.allocations;
                if (i >= kWarmFrames) warmSteadyAllocations += r.allocations;
            }
            if (r.kind & Refill) refill.push_back(r.nanoseconds);
            if (r.kind & OriginShift) shift.push_back(r.nanoseconds);
            if (r.kind & StoreWrite) write.push_back(r.nanoseconds);
            if (r.kind == (StoreWrite | BestOnly)) best.push_back(r.nanoseconds);
        }
        runs = run->runsStarted();
        swipes = run->swipes();
        distance = run->distance();

        // The run and its store folder go outside the timing.
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    const double iterations = double(state.iterations());
    auto us = [](double ns) { return ns / 1000; };
    auto& c = state.counters;
    c["sim_s_per_real_s"] = benchmark::Counter(kRunSeconds * iterations, benchmark::Counter::kIsRate);
    c["frame_median_us"] = us(percentile(all, 0.5));
    c["frame_p99_us"] = us(percentile(all, 0.99));
    c["frame_p999_us"] = us(percentile(all, 0.999));
    c["frames_over_1ms_per_run"] =
        double(std::count_if(all.begin(), all.end(), [](int64_t ns) { return ns > 1000000; })) / iterations;
    c["frame_max_us"] = us(percentile(all, 1.0));
    c["first_frame_us"] = us(double(firstFrame));
    c["steady_frames"] = double(steady.size()) / iterations;
    c["steady_median_us"] = us(percentile(steady, 0.5));
    c["steady_allocs_per_frame"] = double(steadyAllocations) / double(std::max<size_t>(1, steady.size()));
    c["steady_allocs_2nd_half"] = double(warmSteadyAllocations) / iterations;
    c["allocs_per_frame"] = double(allAllocations) / (iterations * kRunFrames);
    c["refill_median_us"] = us(percentile(refill, 0.5));
    c["shift_median_us"] = us(percentile(shift, 0.5));
    c["origin_shifts"] = double(shift.size()) / iterations;
    c["writes_per_s"] = double(writes) / (iterations * kRunSeconds);
    c["write_frame_median_us"] = us(percentile(write, 0.5));
    c["best_frame_median_us"] = us(percentile(best, 0.5));
    c["best_write_cost_us"] = us(percentile(best, 0.5) - percentile(steady, 0.5));
    c["runs"] = runs;
    c["swipes"] = swipes;
    c["distance"] = distance;
}
BENCHMARK(BM_WholeRun10Minutes)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// One frame of a kind from a run in progress: each iteration runs on to the next frame with every
// flag of `wanted` and none of `unwanted`, and times that frame alone.
void timeFrameOfKind(benchmark::State& state, unsigned wanted, unsigned unwanted) {
    WholeRun run;
    run.until(0, Stopped, 2000);  // the first frame of driving
    long long allocations = 0;
    for (auto _ : state) {
        FrameResult r = run.until(wanted, unwanted);
        allocations += r.allocations;
        state.SetIterationTime(double(r.nanoseconds) * 1e-9);
    }
    state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
}

// Driving, and nothing happens but the car, the road and the content moving (lane changes too).
void BM_SteadyFrame(benchmark::State& state) { timeFrameOfKind(state, Steady, kNotSteady); }
BENCHMARK(BM_SteadyFrame)->UseManualTime()->Iterations(5000)->Unit(benchmark::kMicrosecond);

// The car reaches the next segment's hand-off: the rearmost segment is moved and refilled (a
// scenery swap included when one falls due).
void BM_RefillFrame(benchmark::State& state) { timeFrameOfKind(state, Refill, OriginShift | Stopped | Fed); }
BENCHMARK(BM_RefillFrame)->UseManualTime()->Iterations(500)->Unit(benchmark::kMicrosecond);

// The car passes 500 units: every root object moves back (nothing else of note in the frame).
void BM_OriginShiftFrame(benchmark::State& state) {
    timeFrameOfKind(state, OriginShift, Stopped | Fed | Recorded | StoreWrite);
}
BENCHMARK(BM_OriginShiftFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);

// A record run stores the new best distance at each point: a driving frame whose only event is
// that one committed write. Its time above a steady frame's is the write's cost.
void BM_BestWriteFrame(benchmark::State& state) {
    timeFrameOfKind(state, StoreWrite | BestOnly, kNotSteady & ~(StoreWrite | BestOnly));
}
BENCHMARK(BM_BestWriteFrame)->UseManualTime()->Iterations(50)->Unit(benchmark::kMicrosecond);

// Any driving frame with a store write (a best point, a coin, a passenger, experience), whatever
// else happened in it.
void BM_AnyWriteFrame(benchmark::State& state) { timeFrameOfKind(state, StoreWrite, Stopped | Fed); }
BENCHMARK(BM_AnyWriteFrame)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
