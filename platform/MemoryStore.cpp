#include "platform/MemoryStore.h"

void MemoryStore::batch(const std::function<void()>& run) {
    // Each level keeps what it started from, so a throwing inner batch undoes only itself.
    auto saved = snapshot();
    try {
        run();
    } catch (...) {
        restore(std::move(saved));
        throw;
    }
}
