#pragma once
#include <map>

#include "platform/Store.h"

/// A Store that keeps its entries in memory only; same rules as the file store
/// (defaults, type mismatch, skipped identical writes, all-or-none batches), nothing survives it.
class MemoryStore : public Store {
public:
    int32_t getInt(std::string_view key, int32_t fallback = 0) const override;
    float getFloat(std::string_view key, float fallback = 0.0f) const override;
    std::string getString(std::string_view key, std::string_view fallback = "") const override;
    void setInt(std::string_view key, int32_t value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) const override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;
    void batch(const std::function<void()>& writes) override;
    std::vector<Entry> entries() const override;
    uint64_t writeCount() const override;

private:
    void put(Entry entry);

    std::map<std::string, Entry, std::less<>> values;
    uint64_t writes = 0;
};
