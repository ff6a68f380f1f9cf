#include "platform/MemoryStore.h"

#include <bit>

namespace {

bool sameValue(const Store::Entry& a, const Store::Entry& b) {
    if (a.type != b.type) return false;
    switch (a.type) {
        case Store::Type::Int:
            return a.ival == b.ival;
        // Bit patterns, so that -0.0 replaces 0.0 and a NaN replaces another NaN payload.
        case Store::Type::Float:
            return std::bit_cast<uint32_t>(a.fval) == std::bit_cast<uint32_t>(b.fval);
        case Store::Type::Text:
            return a.sval == b.sval;
    }
    return false;
}

}  // namespace

int32_t MemoryStore::getInt(std::string_view key, int32_t fallback) const {
    auto it = values.find(key);
    return it != values.end() && it->second.type == Type::Int ? it->second.ival : fallback;
}

float MemoryStore::getFloat(std::string_view key, float fallback) const {
    auto it = values.find(key);
    return it != values.end() && it->second.type == Type::Float ? it->second.fval : fallback;
}

std::string MemoryStore::getString(std::string_view key, std::string_view fallback) const {
    auto it = values.find(key);
    return std::string(it != values.end() && it->second.type == Type::Text ? it->second.sval : fallback);
}

void MemoryStore::setInt(std::string_view key, int32_t value) {
    put({.key = std::string(key), .type = Type::Int, .ival = value, .sval = {}});
}

void MemoryStore::setFloat(std::string_view key, float value) {
    put({.key = std::string(key), .type = Type::Float, .fval = value, .sval = {}});
}

void MemoryStore::setString(std::string_view key, std::string_view value) {
    put({.key = std::string(key), .type = Type::Text, .sval = std::string(value)});
}

void MemoryStore::put(Entry entry) {
    auto it = values.find(entry.key);
    if (it != values.end() && sameValue(it->second, entry)) return;
    std::string key = entry.key;
    values.insert_or_assign(std::move(key), std::move(entry));
    ++writes;
}

bool MemoryStore::hasKey(std::string_view key) const { return values.find(key) != values.end(); }

void MemoryStore::deleteKey(std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) return;
    values.erase(it);
    ++writes;
}

void MemoryStore::deleteAll() {
    if (values.empty()) return;
    values.clear();
    ++writes;
}

void MemoryStore::batch(const std::function<void()>& run) {
    // Each level keeps what it started from, so a throwing inner batch undoes only itself.
    auto savedValues = values;
    auto savedWrites = writes;
    try {
        run();
    } catch (...) {
        values = std::move(savedValues);
        writes = savedWrites;
        throw;
    }
}

std::vector<Store::Entry> MemoryStore::entries() const {
    std::vector<Entry> out;
    out.reserve(values.size());
    for (const auto& [key, entry] : values) out.push_back(entry);
    return out;
}

uint64_t MemoryStore::writeCount() const { return writes; }
