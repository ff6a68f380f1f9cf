#pragma once
// A store that passes every call to an inner store and lets a test step into each set (a write
// that fails, a process killed at the n-th write, a trail of what was written): a subclass
// overrides `onSet`, which must run `write` for the value to be kept.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Store.h"

class ForwardingStore : public Store {
public:
    explicit ForwardingStore(std::shared_ptr<Store> inner = Store::memory()) : inner_(std::move(inner)) {}
    int32_t getInt(std::string_view k, int32_t f) const override { return inner_->getInt(k, f); }
    float getFloat(std::string_view k, float f) const override { return inner_->getFloat(k, f); }
    std::string getString(std::string_view k, std::string_view f) const override {
        return inner_->getString(k, f);
    }
    void setInt(std::string_view k, int32_t v) override {
        onSet(k, [&] { inner_->setInt(k, v); });
    }
    void setFloat(std::string_view k, float v) override {
        onSet(k, [&] { inner_->setFloat(k, v); });
    }
    void setString(std::string_view k, std::string_view v) override {
        onSet(k, [&] { inner_->setString(k, v); });
    }
    bool hasKey(std::string_view k) const override { return inner_->hasKey(k); }
    void deleteKey(std::string_view k) override { inner_->deleteKey(k); }
    void deleteAll() override { inner_->deleteAll(); }
    void batch(const std::function<void()>& writes) override { inner_->batch(writes); }
    std::vector<Entry> entries() const override { return inner_->entries(); }
    uint64_t writeCount() const override { return inner_->writeCount(); }

protected:
    /// Runs for every set with the key and the set itself; by default just sets.
    virtual void onSet(std::string_view key, const std::function<void()>& write) {
        (void)key;
        write();
    }
    const Store& inner() const { return *inner_; }

private:
    std::shared_ptr<Store> inner_;
};
