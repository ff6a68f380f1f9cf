#include "platform/Store.h"

#include "platform/MemoryStore.h"
#include "platform/SqliteStore.h"

std::unique_ptr<Store> Store::memory() { return std::make_unique<MemoryStore>(); }

std::unique_ptr<Store> Store::open(const std::string& path) { return std::make_unique<SqliteStore>(path); }
