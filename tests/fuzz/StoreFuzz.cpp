// Any bytes as a store file and, optionally, its write-ahead log: opening them either works or
// throws StoreError. What is refused is left byte for byte as it was, file and log alike. What
// opens takes a write, and then opens again with that write in it.
//
// Input: 4 bytes (little-endian) giving the length of the file, the file, then the log; no
// bytes after the file means no log. The seeds (tests/fuzz/StoreSeeds.cpp) are real stores and
// store+log pairs as a killed taxi leaves them.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Store.h"

namespace {

[[noreturn]] void broken(const char* what, const std::string& detail = "") {
    std::fprintf(stderr, "store fuzz: %s %s\n", what, detail.c_str());
    std::abort();
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::string dir = [] {
        char tmpl[] = "/tmp/taxi-store-fuzz-XXXXXX";
        return std::string(mkdtemp(tmpl));
    }();
    const std::string path = dir + "/prefs.db", logPath = path + "-wal";
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::remove((path + suffix).c_str());

    const std::string input(reinterpret_cast<const char*>(data), size);
    uint32_t fileSize = 0;
    for (size_t i = 0; i < 4 && i < input.size(); ++i) fileSize |= uint32_t(uint8_t(input[i])) << (8 * i);
    const std::string body = input.size() > 4 ? input.substr(4) : std::string();
    const std::string file = body.substr(0, std::min<size_t>(fileSize, body.size()));
    const std::string log = body.substr(file.size());
    { std::ofstream(path, std::ios::binary) << file; }
    if (!log.empty()) std::ofstream(logPath, std::ios::binary) << log;

    bool opened = false, wrote = false;
    std::string refusal;
    try {
        auto store = Store::open(path);
        opened = true;
        for (auto& e : store->entries()) (void)store->getString(e.key);
        store->batch([&] {
            store->setInt("fuzz", 1);
            store->setString("fuzz text", "x");
        });
        wrote = true;
    } catch (const StoreError& e) {
        refusal = e.what();
    }
    if (!opened) {
        if (readFile(path) != file) broken("a refused file was changed:", refusal);
        if (!log.empty() && readFile(logPath) != log) broken("a refused file's log was changed:", refusal);
        if (log.empty() && exists(logPath)) broken("a refused file was left with a log:", refusal);
    }
    if (wrote) {
        // A store that took a write is still a store, with the write in it.
        try {
            auto again = Store::open(path);
            if (again->getInt("fuzz") != 1 || again->getString("fuzz text") != "x")
                broken("a write was lost");
        } catch (const StoreError& e) {
            broken("a store that took a write no longer opens:", e.what());
        }
    }
    return 0;
}
