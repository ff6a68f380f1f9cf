#pragma once
#include "platform/MappedStore.h"

struct sqlite3;
struct sqlite3_stmt;

/// A Store kept in one SQLite file: table `prefs(key, type, ival, fval, sval)`, WAL journal.
/// Every entry is loaded at open, so reads never touch the file; each set that changes a value
/// is its own committed statement (or part of the enclosing batch's one transaction).
/// Floats keep their exact 32 bits: fval holds the value as REAL, ival its bit pattern
/// (REAL can hold neither NaN nor the sign of -0.0).
/// A set or delete that fails to reach the file throws StoreError naming the file and the key
/// (if any); the store is then unchanged.
class SqliteStore : public MappedStore {
public:
    /// Opens the store at `path`, or creates it if the file doesn't exist or is empty.
    /// Throws StoreError, leaving the file untouched, if it can't be opened for writing,
    /// isn't an SQLite database, has no compatible `prefs` table or fails its quick check.
    explicit SqliteStore(std::string path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    /// One BEGIN IMMEDIATE ... COMMIT; a nested batch is a savepoint inside it. A write that fails
    /// inside a batch dooms the whole batch: later writes in it throw, and it ends rolled back
    /// with a StoreError even if the callback caught the first error.
    void batch(const std::function<void()>& writes) override;

private:
    void openAndCheck();
    void checkSchema(bool& isEmpty);
    void checkIntegrity();
    void load();
    void prepareStatements();
    void close() noexcept;

    void saveEntry(const Entry& entry) override;
    void eraseEntry(const std::string& key) override;
    void eraseAllEntries() override;
    /// Runs a prepared statement to its end; throws StoreError "can't ACTION [key KEY]" on failure
    /// (or if `bindRc`, the result of binding its parameters, is already an error).
    void step(sqlite3_stmt* statement, std::string_view action, std::string_view key, int bindRc);
    /// step() for a statement that changes entries: refused once the open batch is doomed,
    /// and its failure dooms the open batch.
    void write(sqlite3_stmt* statement, std::string_view action, std::string_view key, int bindRc);
    void rollbackQuietly() noexcept;
    void exec(const char* sql, const char* action);
    [[noreturn]] void notAStore(const std::string& why) const;
    [[noreturn]] void cantOpen(const std::string& why) const;
    std::string lastError() const;

    std::string path;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* removeOne = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* savepoint = nullptr;
    sqlite3_stmt* release = nullptr;
    sqlite3_stmt* rollbackToSavepoint = nullptr;

    int batchDepth = 0;
    bool logWasThere = false;  // a "-wal" file existed before this store opened the file
    bool batchDoomed = false;  // a write inside the open batch failed; it can only roll back
};
