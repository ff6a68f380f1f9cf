#pragma once
#include "platform/MappedStore.h"

/// A Store that keeps its entries in memory only; same rules as the file store
/// (defaults, type mismatch, skipped identical writes, all-or-none batches), nothing survives it.
class MemoryStore : public MappedStore {
public:
    void batch(const std::function<void()>& writes) override;

private:
    // Memory is all there is: a change has nowhere else to go.
    void saveEntry(const Entry&) override {}
    void eraseEntry(const std::string&) override {}
    void eraseAllEntries() override {}
};
