#pragma once
#include <map>

#include "platform/Store.h"

/// A Store that holds every entry in memory, by key, and keeps the rules over them in one place:
/// typed reads and their defaults, the skip of a write that changes nothing, the write count,
/// entries in key order. Reads never leave memory. A derived store says where a change goes
/// besides memory (saveEntry, eraseEntry, eraseAllEntries) and how a batch is kept all or none.
class MappedStore : public Store {
public:
    int32_t getInt(std::string_view key, int32_t fallback = 0) const final;
    float getFloat(std::string_view key, float fallback = 0.0f) const final;
    std::string getString(std::string_view key, std::string_view fallback = "") const final;
    void setInt(std::string_view key, int32_t value) final;
    void setFloat(std::string_view key, float value) final;
    void setString(std::string_view key, std::string_view value) final;
    bool hasKey(std::string_view key) const final;
    void deleteKey(std::string_view key) final;
    void deleteAll() final;
    std::vector<Entry> entries() const final;
    uint64_t writeCount() const final;

protected:
    /// The entries and the write count as they are; what a batch puts back when it is undone.
    struct Snapshot {
        std::map<std::string, Entry, std::less<>> values;
        uint64_t writes = 0;
    };
    Snapshot snapshot() const { return {values, writes}; }
    void restore(Snapshot saved);
    /// Adds an entry that was already kept (read at open): not a write, saveEntry isn't called.
    /// A key that is already there keeps its first entry.
    void loadEntry(Entry entry);

private:
    /// Called before memory changes, only for a write that changes something; throwing refuses
    /// the change and leaves memory as it was.
    virtual void saveEntry(const Entry& entry) = 0;
    /// The same for deleting a key that is there.
    virtual void eraseEntry(const std::string& key) = 0;
    /// The same for deleting every key, when there is at least one.
    virtual void eraseAllEntries() = 0;

    const Entry* find(std::string_view key) const;
    void put(Entry entry);

    std::map<std::string, Entry, std::less<>> values;
    uint64_t writes = 0;
};
