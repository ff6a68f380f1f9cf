#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A store that can't be opened, isn't a preference store, or failed a write.
/// The message is one line naming the file and what to do; the file is left untouched.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The persistent key-value preference store: integers, 32-bit floats and texts by key.
/// A missing key reads as the given default (0, 0.0 or ""); a key written with one type
/// and read as another reads as the default of the read type. Every set is durable when
/// it returns, so a process killed at any moment keeps every value already set.
class Store {
public:
    enum class Type { Int = 0, Float = 1, Text = 2 };
    struct Entry {
        std::string key;
        Type type;
        int32_t ival = 0;
        float fval = 0;
        std::string sval;
        /// Same type and value (the key is not compared); floats by bit pattern, so -0.0 differs
        /// from 0.0 and a NaN equals only the same NaN.
        bool sameValue(const Entry& other) const;
    };

    virtual ~Store() = default;

    virtual int32_t getInt(std::string_view key, int32_t fallback = 0) const = 0;
    virtual float getFloat(std::string_view key, float fallback = 0.0f) const = 0;
    virtual std::string getString(std::string_view key, std::string_view fallback = "") const = 0;
    /// Writes are skipped when the stored value already equals the new one (same type and value).
    virtual void setInt(std::string_view key, int32_t value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual void deleteKey(std::string_view key) = 0;
    virtual void deleteAll() = 0;
    /// Runs `writes` so that every set inside it lands in one transaction: all or none.
    /// If `writes` throws, nothing it set is kept (in the file or in memory) and the exception passes on.
    /// Nested batches join the outer one.
    virtual void batch(const std::function<void()>& writes) = 0;
    /// Every entry, sorted by key (byte order).
    virtual std::vector<Entry> entries() const = 0;
    /// Number of committed writes so far (skipped writes don't count); for benchmarks and tests.
    virtual uint64_t writeCount() const = 0;
    /// One line for each entry found at open that holds a value the game can't use (written by
    /// another tool): such a key reads as missing, and its entry stays as it was in the file
    /// until the game sets the key or deletes every key. Empty for a store without such entries.
    virtual std::vector<std::string> notices() const { return {}; }

    /// An empty store that lives in memory only (tests).
    static std::unique_ptr<Store> memory();
    /// Opens or creates the SQLite store at `path` (its directory must exist) and holds it for
    /// this process until the store is destroyed. Throws StoreError for a path that can't be
    /// opened, a file that isn't a preference store, or a store another taxi process holds.
    static std::unique_ptr<Store> open(const std::string& path);
};
