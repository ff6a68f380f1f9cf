#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "platform/Store.h"

namespace fs = std::filesystem;

namespace {

// A store file in a fresh temp folder, removed afterwards.
struct StoreOnDisk {
    StoreOnDisk() {
        std::string pattern = (fs::temp_directory_path() / "taxi-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dir = pattern;
        store = Store::open((dir / "prefs.db").string());
    }
    ~StoreOnDisk() {
        store.reset();
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    fs::path dir;
    std::unique_ptr<Store> store;
};

// One committed write per iteration: the value changes every time, so none is skipped.
void BM_StoreCommittedWrite(benchmark::State& state) {
    StoreOnDisk disk;
    disk.store->setInt("score", 0);
    int32_t value = 0;
    for (auto _ : state) disk.store->setInt("score", ++value);
    if (disk.store->writeCount() != static_cast<uint64_t>(state.iterations()) + 1)
        state.SkipWithError("a write was skipped");
}
BENCHMARK(BM_StoreCommittedWrite)->Iterations(1000)->Repetitions(5)->Unit(benchmark::kMicrosecond);

// The same 1,000 writes spread over a mix of keys and types.
void BM_StoreCommittedWriteMixed(benchmark::State& state) {
    StoreOnDisk disk;
    int32_t value = 0;
    for (auto _ : state) {
        ++value;
        const std::string key = "key" + std::to_string(value % 50);
        switch (value % 3) {
            case 0:
                disk.store->setInt(key, value);
                break;
            case 1:
                disk.store->setFloat(key, value * 0.25f);
                break;
            default:
                disk.store->setString(key, "value " + std::to_string(value));
                break;
        }
    }
}
BENCHMARK(BM_StoreCommittedWriteMixed)->Iterations(1000)->Repetitions(5)->Unit(benchmark::kMicrosecond);

// A write of the value already stored: answered from memory, the file isn't touched.
void BM_StoreSkippedWrite(benchmark::State& state) {
    StoreOnDisk disk;
    disk.store->setInt("score", 42);
    for (auto _ : state) disk.store->setInt("score", 42);
    if (disk.store->writeCount() != 1) state.SkipWithError("an unchanged write reached the file");
}
BENCHMARK(BM_StoreSkippedWrite)->Unit(benchmark::kNanosecond);

// 1,000 changing writes in one batch, for comparison with committing each.
void BM_StoreBatchOf1000(benchmark::State& state) {
    StoreOnDisk disk;
    int32_t value = 0;
    for (auto _ : state)
        disk.store->batch([&] {
            for (int i = 0; i < 1000; ++i) disk.store->setInt("key" + std::to_string(i), ++value);
        });
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_StoreBatchOf1000)->Unit(benchmark::kMicrosecond);

}  // namespace
