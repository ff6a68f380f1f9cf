/*
 * Answers reads from an in-memory map and passes each change to the derived store's hook first,
 * then to the map, then to the write count. The typed setters all meet in put. loadEntry and
 * restore change memory without calling a hook.
 */
#include "platform/MappedStore.h"

const Store::Entry* MappedStore::find(std::string_view key) const {
    auto it = values.find(key);
    return it != values.end() ? &it->second : nullptr;
}

int32_t MappedStore::getInt(std::string_view key, int32_t fallback) const {
    const Entry* entry = find(key);
    // The type must match, as nothing is converted: a key stored as a float gives the fallback
    // here.
    return entry && entry->type == Type::Int ? entry->ival : fallback;
}

float MappedStore::getFloat(std::string_view key, float fallback) const {
    const Entry* entry = find(key);
    return entry && entry->type == Type::Float ? entry->fval : fallback;
}

std::string MappedStore::getString(std::string_view key, std::string_view fallback) const {
    const Entry* entry = find(key);
    return std::string(entry && entry->type == Type::Text ? entry->sval : fallback);
}

bool MappedStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

void MappedStore::setInt(std::string_view key, int32_t value) {
    put({.key = std::string(key), .type = Type::Int, .ival = value, .sval = {}});
}

void MappedStore::setFloat(std::string_view key, float value) {
    put({.key = std::string(key), .type = Type::Float, .fval = value, .sval = {}});
}

void MappedStore::setString(std::string_view key, std::string_view value) {
    put({.key = std::string(key), .type = Type::Text, .sval = std::string(value)});
}

void MappedStore::put(Entry entry) {
    auto it = values.find(entry.key);
    if (it != values.end() && it->second.sameValue(entry)) return;
    // Comes before the map and the count change, so a throw here leaves both as they were.
    saveEntry(entry);
    if (it != values.end()) {
        it->second = std::move(entry);
    } else {
        // A separate copy, because moving the key out of the entry would leave the stored entry,
        // which entries() returns, without its key.
        std::string key = entry.key;
        values.emplace(std::move(key), std::move(entry));
    }
    ++writes;
}

void MappedStore::deleteKey(std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) return;
    // The hook gets a reference to the map's own key, so it must run before the erase.
    eraseEntry(it->first);
    values.erase(it);
    ++writes;
}

void MappedStore::deleteAll() {
    if (values.empty()) return;
    eraseAllEntries();
    values.clear();
    // One write, however many keys were deleted.
    ++writes;
}

void MappedStore::loadEntry(Entry entry) {
    std::string key = entry.key;
    values.emplace(std::move(key), std::move(entry));
}

void MappedStore::restore(Snapshot saved) {
    values = std::move(saved.values);
    // The count goes back as well, so an undone batch doesn't show in writeCount().
    writes = saved.writes;
}

std::vector<Store::Entry> MappedStore::entries() const {
    std::vector<Entry> out;
    out.reserve(values.size());
    for (const auto& [key, entry] : values) out.push_back(entry);
    return out;
}

uint64_t MappedStore::writeCount() const { return writes; }
