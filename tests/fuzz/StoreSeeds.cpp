// Writes the store fuzzer's seeds into a folder: stores made by the store itself, each as the
// fuzzer reads its input (the file's length in 4 bytes, the file, then its log).
//   a fresh store; a store with the game's keys and values of every type, folded into the file;
//   the same open, as a killed taxi leaves it (file and log); a store with many values in a
//   batch, killed with its log; a store with values the game can't hold.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Store.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeSeed(const fs::path& out, const std::string& name, const std::string& file,
               const std::string& log) {
    std::string seed;
    for (int i = 0; i < 4; ++i) seed += char((file.size() >> (8 * i)) & 0xff);
    std::ofstream(out / name, std::ios::binary) << seed << file << log;
}

void fill(Store& store) {
    store.setInt("Main Amount", 65);
    store.setInt("HighScore", 49);
    store.setInt("PlayerLevel", 3);
    store.setFloat("SavedVolume", 0.4f);
    store.setFloat("Ability_Speed", -0.0f);
    store.setString("ColourTopSave", "#FF8800FF");
    store.setString("LastDailyReward", "2026-12-30T04:52:00");
    store.batch([&] {
        store.setInt("MissionSet", 3);
        store.setInt("MissionCoins", 190);
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_store_seeds FOLDER\n");
        return 2;
    }
    const fs::path out = argv[1];
    const fs::path work = fs::temp_directory_path() / "taxi-store-seeds";
    fs::remove_all(work);
    fs::create_directories(work);
    fs::create_directories(out);
    const fs::path db = work / "prefs.db", wal = work / "prefs.db-wal";
    auto clean = [&] { fs::remove_all(work), fs::create_directories(work); };

    Store::open(db.string());
    writeSeed(out, "fresh", readFile(db), "");
    clean();

    {
        auto store = Store::open(db.string());
        fill(*store);
        // Open: what is in the file and the log now is what a kill leaves.
        writeSeed(out, "killed", readFile(db), readFile(wal));
    }
    writeSeed(out, "folded", readFile(db), "");
    clean();

    {
        auto store = Store::open(db.string());
        store->batch([&] {
            for (int i = 0; i < 300; ++i) store->setString("key" + std::to_string(i), std::string(40, 'v'));
        });
        store->setInt("after", 1);
        writeSeed(out, "killed-large", readFile(db), readFile(wal));
    }
    clean();

    {
        auto store = Store::open(db.string());
        fill(*store);
    }
    sqlite3* raw = nullptr;
    sqlite3_open(db.string().c_str(), &raw);
    sqlite3_exec(raw,
                 "UPDATE prefs SET ival = 5000000000 WHERE key = 'HighScore';"
                 "INSERT INTO prefs VALUES('odd', 'car', 2, NULL, NULL);"
                 "INSERT INTO prefs VALUES(X'6b00', 0, 1, NULL, NULL)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    writeSeed(out, "odd-values", readFile(db), readFile(wal));
    fs::remove_all(work);
    return 0;
}
