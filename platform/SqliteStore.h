#pragma once
#include <sys/types.h>

#include <memory>
#include <optional>
#include <utility>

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
/// While open, the store holds an advisory lock (flock) on the file, so a second taxi process
/// can't open it and write from a stale copy of the values; SQLite's own locks are separate, so
/// other SQLite connections to the file (a reader such as the sqlite3 shell, a checkpoint
/// connection of this process) are not held up by it. Close such a connection of this process
/// before the store: releasing the lock closes a descriptor of the file, which drops the
/// process's fcntl locks on it.
/// Commits never fold the log into the file themselves (that fsyncs a thousand pages inside one
/// set): a thread of the store's own, on a second connection, folds it (a passive checkpoint,
/// which never holds up a commit) whenever a commit leaves the log 1,000 pages long. A new
/// store uses 1 KiB pages, so a set writes less.
class SqliteStore : public MappedStore {
public:
    /// Opens the store at `path`, or creates it if the file doesn't exist or is empty.
    /// Throws StoreError, leaving the file and its write-ahead log untouched, if it can't be
    /// opened for writing, is held by another taxi process, isn't an SQLite database, has no
    /// compatible `prefs` table or fails SQLite's integrity check. The file is judged on its own before
    /// a log found beside it is read, so a stale log never reaches a file that isn't a store.
    /// A file this call created is removed again when it fails.
    explicit SqliteStore(std::string path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    /// One BEGIN IMMEDIATE ... COMMIT; a nested batch is a savepoint inside it. A write that fails
    /// inside a batch dooms the whole batch: later writes in it throw, and it ends rolled back
    /// with a StoreError even if the callback caught the first error.
    void batch(const std::function<void()>& writes) override;
    std::vector<std::string> notices() const override { return notices_; }

private:
    void openAndCheck();
    /// Opens (creating it if `create`) and flocks the file; throws if another process holds it.
    void lockFile(const std::string& fileName, bool create);
    [[noreturn]] void inUse() const;
    /// Reads the file without its log (SQLite's immutable mode): it must be a store or empty.
    void checkMainFileAlone(const std::string& fileName);
    /// `fileAlone`: the file is read without its log; a page that doesn't agree with the others
    /// (a fold cut short) throws Inconclusive instead of calling the file no store.
    void checkSchema(bool& isEmpty, bool fileAlone = false);
    struct Inconclusive {};
    void checkIntegrity();
    void load();
    void prepareStatements();
    void close() noexcept;
    /// Starts the checkpoint thread; without its connection SQLite's own checkpoints stay on.
    void startCheckpoints() noexcept;
    void stopCheckpoints() noexcept;
    void closeDatabase() noexcept;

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
    class Checkpoints;
    std::unique_ptr<Checkpoints> checkpoints;  // the thread and its connection
    int lockFd = -1;
    std::optional<std::pair<dev_t, ino_t>> heldFile;  // in this process's list of held files
    bool createdFile = false;  // this store made the file: removed again if opening fails
    std::vector<std::string> notices_;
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
    bool logWasThere = false;   // a "-wal" file existed before this store opened the file
    bool batchDoomed = false;   // a write inside the open batch failed; it can only roll back
    int batchWrites = 0;        // keyed writes in the open batch, for the message if it can't commit
    std::string batchFirstKey;  // the key of its first one
};
