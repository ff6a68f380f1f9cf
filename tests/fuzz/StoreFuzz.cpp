// Any bytes as a store file: opening it either works or throws StoreError, and a file that
// isn't a store is left byte for byte as it was.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::string dir = [] {
        char tmpl[] = "/tmp/taxi-store-fuzz-XXXXXX";
        return std::string(mkdtemp(tmpl));
    }();
    std::string path = dir + "/prefs.db";
    std::string before(reinterpret_cast<const char*>(data), size);
    { std::ofstream(path, std::ios::binary | std::ios::trunc) << before; }
    bool opened = false;
    try {
        auto store = Store::open(path);
        opened = true;
        for (auto& e : store->entries()) (void)store->getString(e.key);
    } catch (const StoreError&) {
    }
    if (!opened) {
        std::ifstream in(path, std::ios::binary);
        std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (after != before) std::abort();  // a file that isn't a store must be left untouched
    }
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::remove((path + suffix).c_str());
    return 0;
}
