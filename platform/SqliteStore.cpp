#include "platform/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <bit>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

namespace {

// Errors are one line: control bytes in a path or key are shown escaped, long keys cut.
std::string printable(std::string_view text, size_t limit = std::numeric_limits<size_t>::max()) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text.substr(0, limit)) {
        if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (text.size() > limit) out += "...";
    return out;
}

std::string quotedKey(std::string_view key) {
    std::string quoted(1, '\'');
    quoted += printable(key, 80);
    quoted += '\'';
    return quoted;
}

// Leaves a statement ready for its next use whatever happened to it; also drops the
// bound pointers into the caller's strings.
struct ResetAfterUse {
    sqlite3_stmt* statement;
    ~ResetAfterUse() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
};

int bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string columnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Runs a read-only statement of the opening checks, calling `fail` with the error code if it
// doesn't run to its end (while the connection still holds that error's message).
template <class OnRow, class OnFailure>
void readRows(sqlite3* db, const char* sql, OnRow&& onRow, OnFailure&& fail) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    Statement statement(raw, &sqlite3_finalize);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(raw);
        if (rc == SQLITE_ROW) onRow(raw);
    }
    if (rc != SQLITE_DONE) fail(rc);
}

std::string describe(std::string_view action, std::string_view key) {
    return std::string(action) + (key.data() ? " key " + quotedKey(key) : std::string());
}

// An SQLite URI for the plain file `fileName`, every byte that isn't plainly safe in a URI
// percent-encoded. An absolute path goes after an empty authority ("file:///tmp/x").
std::string fileUri(const std::string& fileName, const char* query) {
    static const char hex[] = "0123456789ABCDEF";
    std::string uri = fileName.starts_with('/') ? "file://" : "file:";
    for (unsigned char c : fileName) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + "?" + query;
}

// The process holding a whole-file flock on the file `info` describes, from the kernel's
// table of locks; 0 when it can't be told (no /proc, or the holder just let go).
long flockHolder(const struct stat& info) {
    char device[32];
    std::snprintf(device, sizeof device, "%02x:%02x:%llu", major(info.st_dev), minor(info.st_dev),
                  static_cast<unsigned long long>(info.st_ino));
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, kind, mode, access, where;
        long pid = 0;
        if (!(fields >> number >> kind >> mode >> access >> pid >> where)) continue;  // "->" waiters too
        if (kind == "FLOCK" && where == device && pid > 0) return pid;
    }
    return 0;
}

// The files (device, inode) that a store of this process holds. A second store on one of them
// is refused before it opens the file at all: closing any descriptor of a file drops every
// fcntl lock the process has on it, SQLite's own read lock of the first store among them.
std::mutex heldMutex;
std::set<std::pair<dev_t, ino_t>>& heldFiles() {
    static auto* held = new std::set<std::pair<dev_t, ino_t>>;
    return *held;
}

constexpr const char* createTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY, type INTEGER, ival INTEGER, fval REAL, sval TEXT)";

}  // namespace

// The log's length, in pages, at which a commit wakes the checkpoint thread (SQLite's own
// automatic checkpoint point).
constexpr int kCheckpointPages = 1000;

// A thread with a connection of its own that folds the log into the file when woken: a
// passive checkpoint, which copies what it can without waiting for or holding up the writer.
class SqliteStore::Checkpoints {
public:
    explicit Checkpoints(sqlite3* connection) : connection_(connection), thread_([this] { run(); }) {}
    ~Checkpoints() {
        {
            std::lock_guard<std::mutex> guard(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
        sqlite3_close_v2(connection_);
    }
    Checkpoints(const Checkpoints&) = delete;
    Checkpoints& operator=(const Checkpoints&) = delete;

    // The writer's log hook, after each commit: `pages` is the log's length now.
    static int afterCommit(void* self, sqlite3*, const char*, int pages) {
        if (pages >= kCheckpointPages) static_cast<Checkpoints*>(self)->request();
        return SQLITE_OK;
    }

private:
    void request() {
        {
            std::lock_guard<std::mutex> guard(mutex_);
            wanted_ = true;
        }
        wake_.notify_one();
    }
    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return wanted_ || stopping_; });
            if (stopping_) return;
            wanted_ = false;
            lock.unlock();
            // A checkpoint that fails (a full disk) leaves the log as it is: every commit is
            // still in it, and the next one tries again.
            sqlite3_wal_checkpoint_v2(connection_, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            lock.lock();
        }
    }

    sqlite3* connection_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool wanted_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: it starts once the rest is set
};

SqliteStore::SqliteStore(std::string path_) : path(std::move(path_)) {
    try {
        openAndCheck();
        load();
        prepareStatements();
        startCheckpoints();
    } catch (...) {
        // A write-ahead log that SQLite made just for reading this file is empty: let it tidy
        // its own side files away. One that was already there holds someone else's data.
        if (!logWasThere && db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        stopCheckpoints();
        closeDatabase();
        // A store that could not be made leaves nothing behind (a full disk, a folder it may
        // create files in but not write them).
        if (createdFile)
            for (const char* suffix : {"-wal", "-shm", "-journal", ""}) ::unlink((path + suffix).c_str());
        close();
        throw;
    }
}

SqliteStore::~SqliteStore() { close(); }

void SqliteStore::startCheckpoints() noexcept {
    const char* file = sqlite3_db_filename(db, "main");
    sqlite3* connection = nullptr;
    if (!file || sqlite3_open_v2(file, &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE, nullptr) !=
                     SQLITE_OK) {
        sqlite3_close_v2(connection);
        return;
    }
    try {
        checkpoints = std::make_unique<Checkpoints>(connection);
    } catch (...) {  // no thread to be had
        sqlite3_close_v2(connection);
        return;
    }
    sqlite3_wal_autocheckpoint(db, 0);
    sqlite3_wal_hook(db, &Checkpoints::afterCommit, checkpoints.get());
}

void SqliteStore::stopCheckpoints() noexcept {
    if (!checkpoints) return;
    sqlite3_wal_hook(db, nullptr, nullptr);
    checkpoints.reset();
}

void SqliteStore::close() noexcept {
    // The checkpoint connection goes first: the writer's close, then the last connection, folds
    // the log into the file, and the lock's descriptor may only close after both.
    stopCheckpoints();
    closeDatabase();
    // Only once SQLite is done with the file: another process may take the store from here.
    if (lockFd >= 0) ::close(lockFd);
    lockFd = -1;
    if (heldFile) {
        std::lock_guard<std::mutex> guard(heldMutex);
        heldFiles().erase(*heldFile);
        heldFile.reset();
    }
}

void SqliteStore::closeDatabase() noexcept {
    for (sqlite3_stmt* statement :
         {upsert, removeOne, removeAll, begin, commit, rollback, savepoint, release, rollbackToSavepoint})
        sqlite3_finalize(statement);
    upsert = removeOne = removeAll = begin = commit = rollback = savepoint = release = rollbackToSavepoint =
        nullptr;
    sqlite3_close_v2(db);
    db = nullptr;
}

std::string SqliteStore::lastError() const {
    if (!db) return "out of memory";
    // A write that found no room is reported as an I/O error in places (the log's first write).
    const int primary = sqlite3_extended_errcode(db) & 0xff;
    if ((primary == SQLITE_IOERR || primary == SQLITE_FULL) && sqlite3_system_errno(db) == ENOSPC)
        return "the disk is full";
    return sqlite3_errmsg(db);
}

void SqliteStore::notAStore(const std::string& why) const {
    throw StoreError(printable(path) + ": not a preference store: " + why + " (file left untouched)");
}

void SqliteStore::cantOpen(const std::string& why) const {
    throw StoreError(printable(path) + ": can't open the preference store (" + why + ")");
}

void SqliteStore::openAndCheck() {
    if (path.empty()) throw StoreError("preference store path is empty");
    if (path.find('\0') != std::string::npos) cantOpen("the path contains a NUL byte");

    struct stat info {};
    const bool exists = ::stat(path.c_str(), &info) == 0;
    if (!exists && errno != ENOENT) cantOpen(std::strerror(errno));
    if (exists && S_ISDIR(info.st_mode)) cantOpen("it is a folder");
    if (exists && !S_ISREG(info.st_mode)) notAStore("not a regular file");

    // SQLite gives ":memory:" and "file:..." names a meaning of their own; a preference store
    // is always the plain file of that name.
    std::string fileName = path;
    if (path.starts_with(':') || path.starts_with("file:")) fileName = "./" + path;

    // Held before anything is read: the log found next is then no other taxi's work in progress.
    lockFile(fileName, !exists);
    struct stat logInfo {};
    logWasThere = ::stat((path + "-wal").c_str(), &logInfo) == 0;
    if (logWasThere && !createdFile) {
        // SQLite deletes the log of an empty file unread.
        if (info.st_size == 0 && logInfo.st_size > 0)
            notAStore("it is empty, but the write-ahead log beside it holds data");
        if (info.st_size > 0) checkMainFileAlone(fileName);
    }

    // An existing file is never created anew: if it can't be opened as it is, that is the error.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE;
    if (int rc = sqlite3_open_v2(fileName.c_str(), &db, flags, nullptr); rc != SQLITE_OK)
        cantOpen(lastError() + "; check its permissions");
    if (sqlite3_db_readonly(db, "main") == 1) cantOpen("the file is read-only; check its permissions");
    sqlite3_busy_timeout(db, 2000);

    // Until the file is known to be a store, nothing may write to it: no statement writes,
    // and closing must not fold someone else's write-ahead log into their database.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    exec("PRAGMA query_only = 1", "read it");

    bool isEmpty = false;
    checkSchema(isEmpty);
    // An empty database is checked too: a damaged header (a free-page list that points nowhere)
    // would otherwise become a store that the first writes damage further.
    checkIntegrity();

    exec("PRAGMA query_only = 0", "write to it");
    // A new store's pages are 1 KiB: a set rewrites a page or two of the log, and the game's
    // few hundred entries fit in a few pages anyway. (An existing store keeps its own size.)
    if (isEmpty) exec("PRAGMA page_size = 1024", "set its page size");
    exec("PRAGMA journal_mode = WAL", "switch it to write-ahead logging");
    exec("PRAGMA synchronous = NORMAL", "set its sync mode");
    if (isEmpty) exec(createTable, "create its table");
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void SqliteStore::lockFile(const std::string& fileName, bool create) {
    struct stat info {};
    if (!create && ::stat(fileName.c_str(), &info) == 0) {
        std::lock_guard<std::mutex> guard(heldMutex);
        if (heldFiles().count({info.st_dev, info.st_ino}))
            throw StoreError(printable(path) + ": the store is in use by another taxi process (pid " +
                             std::to_string(::getpid()) + ")");
    }
    lockFd = ::open(fileName.c_str(), O_RDWR | O_CLOEXEC | (create ? O_CREAT | O_EXCL : 0), 0644);
    if (lockFd < 0 && create && errno == EEXIST) return lockFile(fileName, false);  // made meanwhile
    if (lockFd < 0) {
        const int error = errno;
        if (error == ENOSPC) cantOpen("the disk is full");
        if (create)
            cantOpen(std::string(std::strerror(error)) + "; check that its folder exists and is writable");
        if (error == EACCES || error == EROFS) cantOpen("the file is read-only; check its permissions");
        cantOpen(std::strerror(error));
    }
    createdFile = create;
    // A file system without flock can't tell two processes apart; the store still works there.
    if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) inUse();
    if (::fstat(lockFd, &info) == 0) {
        std::lock_guard<std::mutex> guard(heldMutex);
        heldFiles().insert({info.st_dev, info.st_ino});
        heldFile = {info.st_dev, info.st_ino};
    }
}

void SqliteStore::inUse() const {
    struct stat info {};
    long pid = ::fstat(lockFd, &info) == 0 ? flockHolder(info) : 0;
    throw StoreError(printable(path) + ": the store is in use by another taxi process" +
                     (pid > 0 ? " (pid " + std::to_string(pid) + ")" : std::string()));
}

void SqliteStore::checkMainFileAlone(const std::string& fileName) {
    // Immutable: read-only, no locks, and no log is looked for, so nothing is written anywhere.
    const std::string uri = fileUri(fileName, "immutable=1");
    int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_EXRESCODE;
    if (sqlite3_open_v2(uri.c_str(), &db, flags, nullptr) != SQLITE_OK) cantOpen(lastError());
    bool isEmpty = false;
    try {
        // A store killed before its first fold into the file has an empty file: that is fine.
        checkSchema(isEmpty, true);
    } catch (const Inconclusive&) {
        // A fold into the file that was cut short leaves pages that only agree with the log's.
        // What is plainly no database, or plainly another program's, was refused above; this
        // may be a store's file half-way through a fold, so the log decides.
    }
    sqlite3_close_v2(db);
    db = nullptr;
}

void SqliteStore::checkSchema(bool& isEmpty, bool fileAlone) {
    auto fail = [this, fileAlone](int rc) {
        int primary = rc & 0xff;
        if (fileAlone && primary == SQLITE_CORRUPT) throw Inconclusive{};
        if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) notAStore(lastError());
        if (primary == SQLITE_BUSY) cantOpen("it is locked by another program");
        cantOpen(lastError());
    };

    int schemaRows = 0;
    bool prefsIsTable = false;
    readRows(
        db, "SELECT type, name FROM sqlite_master",
        [&](sqlite3_stmt* row) {
            ++schemaRows;
            if (columnText(row, 0) == "table" && sqlite3_stricmp(columnText(row, 1).c_str(), "prefs") == 0)
                prefsIsTable = true;
        },
        fail);
    // A new file, a zero-byte file or an SQLite database with nothing in it becomes a store.
    isEmpty = schemaRows == 0;
    if (isEmpty) return;
    if (!prefsIsTable) notAStore("it has no prefs table");

    struct Column {
        const char* name;
        const char* type;
        int primaryKey;
        bool seen = false;
    } expected[] = {{"key", "TEXT", 1},
                    {"type", "INTEGER", 0},
                    {"ival", "INTEGER", 0},
                    {"fval", "REAL", 0},
                    {"sval", "TEXT", 0}};
    int columns = 0;
    bool compatible = true;
    readRows(
        db, "PRAGMA table_info(prefs)",
        [&](sqlite3_stmt* row) {
            ++columns;
            std::string name = columnText(row, 1), type = columnText(row, 2);
            bool notNull = sqlite3_column_int(row, 3) != 0;
            int primaryKey = sqlite3_column_int(row, 5);
            bool known = false;
            for (auto& column : expected) {
                if (sqlite3_stricmp(name.c_str(), column.name) != 0) continue;
                known = true;
                column.seen = true;
                // NOT NULL on a value column would refuse every entry of another type.
                if (sqlite3_stricmp(type.c_str(), column.type) != 0 || primaryKey != column.primaryKey ||
                    (notNull && column.primaryKey == 0))
                    compatible = false;
            }
            if (!known) compatible = false;
        },
        fail);
    for (const auto& column : expected) compatible = compatible && column.seen;
    if (!compatible || columns != 5) notAStore("its prefs table has other columns");
}

void SqliteStore::checkIntegrity() {
    std::string problem;
    // The full check, not the quick one: it also finds a key index that disagrees with the
    // table, under which a write of a key the table holds would add a second entry for it
    // (and the first one would win when read back). A preference store is small.
    readRows(
        db, "PRAGMA integrity_check",
        [&](sqlite3_stmt* row) {
            std::string line = columnText(row, 0);
            if (line != "ok" && problem.empty()) problem = line;
        },
        [this](int) { notAStore("its integrity check failed (" + lastError() + ")"); });
    if (!problem.empty()) notAStore("its integrity check failed (" + printable(problem, 200) + ")");
}

void SqliteStore::load() {
    auto fail = [this](int) { notAStore("its entries can't be read (" + lastError() + ")"); };
    readRows(
        db, "SELECT key, type, ival, fval, sval FROM prefs",
        [&](sqlite3_stmt* row) {
            // Types first: reading a column as text or number may convert what it holds.
            int types[5];
            for (int column = 0; column < 5; ++column) types[column] = sqlite3_column_type(row, column);
            auto isColumn = [&](sqlite3_stmt*, int column, int sqliteType) {
                return types[column] == sqliteType;
            };
            Entry entry{.key = columnText(row, 0), .type = Type::Int, .sval = {}};
            const int64_t type = sqlite3_column_int64(row, 1);
            const int64_t ival = sqlite3_column_int64(row, 2);
            // What is wrong with an entry the game can't use; empty for a good one.
            std::string odd;
            if (!isColumn(row, 0, SQLITE_TEXT)) {
                odd = "its key is not text";
            } else if (!isColumn(row, 1, SQLITE_INTEGER) || type < 0 || type > 2) {
                odd = "its type is none the game knows";
            } else if (type == static_cast<int>(Type::Int)) {
                if (!isColumn(row, 2, SQLITE_INTEGER))
                    odd = "its integer is no integer";
                else if (ival < std::numeric_limits<int32_t>::min() ||
                         ival > std::numeric_limits<int32_t>::max())
                    odd = "its integer is beyond 32 bits";
                entry.ival = static_cast<int32_t>(ival);
            } else if (type == static_cast<int>(Type::Float)) {
                entry.type = Type::Float;
                if (isColumn(row, 2, SQLITE_INTEGER)) {  // the exact bits
                    if (ival < 0 || ival > std::numeric_limits<uint32_t>::max())
                        odd = "its float bits are beyond 32 bits";
                    entry.fval = std::bit_cast<float>(static_cast<uint32_t>(ival));
                } else if (isColumn(row, 3, SQLITE_FLOAT) || isColumn(row, 3, SQLITE_INTEGER)) {
                    entry.fval = static_cast<float>(sqlite3_column_double(row, 3));
                } else {
                    odd = "its float is no number";
                }
            } else {
                entry.type = Type::Text;
                if (!isColumn(row, 4, SQLITE_TEXT)) odd = "its text is no text";
                entry.sval = columnText(row, 4);
            }
            if (odd.empty()) return loadEntry(std::move(entry));
            notices_.push_back(printable(path) + ": entry " + quotedKey(entry.key) + " is ignored: " + odd +
                               " (it reads as missing and is kept until the game sets it)");
        },
        fail);
}

void SqliteStore::prepareStatements() {
    auto prepare = [this](const char* sql, sqlite3_stmt*& statement) {
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
            cantOpen("can't prepare its statements: " + lastError());
    };
    prepare(
        "INSERT INTO prefs(key, type, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5) "
        "ON CONFLICT(key) DO UPDATE "
        "SET type = excluded.type, ival = excluded.ival, fval = excluded.fval, sval = excluded.sval",
        upsert);
    prepare("DELETE FROM prefs WHERE key = ?1", removeOne);
    prepare("DELETE FROM prefs", removeAll);
    prepare("BEGIN IMMEDIATE", begin);
    prepare("COMMIT", commit);
    prepare("ROLLBACK", rollback);
    prepare("SAVEPOINT nested", savepoint);
    prepare("RELEASE nested", release);
    prepare("ROLLBACK TO nested", rollbackToSavepoint);
}

void SqliteStore::exec(const char* sql, const char* action) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    int primary = rc & 0xff;
    std::string why = primary == SQLITE_IOERR || primary == SQLITE_FULL ? lastError()
                      : message                                         ? message
                                                                        : sqlite3_errstr(rc);
    sqlite3_free(message);
    if (rc == SQLITE_OK) return;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) notAStore(why);
    cantOpen(std::string("can't ") + action + ": " + why);
}

void SqliteStore::step(sqlite3_stmt* statement, std::string_view action, std::string_view key, int bindRc) {
    ResetAfterUse reset{statement};
    int rc = bindRc == SQLITE_OK ? sqlite3_step(statement) : bindRc;
    if (rc == SQLITE_DONE) return;
    std::string why = bindRc == SQLITE_OK ? lastError() : sqlite3_errstr(bindRc);
    throw StoreError(printable(path) + ": can't " + describe(action, key) + " (" + why + ")");
}

void SqliteStore::write(sqlite3_stmt* statement, std::string_view action, std::string_view key, int bindRc) {
    if (batchDoomed) {
        ResetAfterUse reset{statement};
        throw StoreError(printable(path) + ": can't " + describe(action, key) +
                         " (an earlier write in this batch failed, so the batch is not kept)");
    }
    try {
        step(statement, action, key, bindRc);
    } catch (const StoreError&) {
        if (batchDepth > 0) batchDoomed = true;
        throw;
    }
    if (batchDepth > 0 && key.data()) {
        if (batchWrites == 0) batchFirstKey = key;
        ++batchWrites;
    }
}

void SqliteStore::saveEntry(const Entry& entry) {
    int rc = bindText(upsert, 1, entry.key);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert, 2, static_cast<int>(entry.type));
    if (rc == SQLITE_OK && entry.type == Type::Int) rc = sqlite3_bind_int64(upsert, 3, entry.ival);
    if (rc == SQLITE_OK && entry.type == Type::Float) {
        // fval is the value for a reader of the file; ival keeps its exact bits.
        rc = sqlite3_bind_int64(upsert, 3, std::bit_cast<uint32_t>(entry.fval));
        if (rc == SQLITE_OK) rc = sqlite3_bind_double(upsert, 4, entry.fval);
    }
    if (rc == SQLITE_OK && entry.type == Type::Text) rc = bindText(upsert, 5, entry.sval);
    write(upsert, "write", entry.key, rc);
}

void SqliteStore::eraseEntry(const std::string& key) {
    write(removeOne, "delete", key, bindText(removeOne, 1, key));
}

void SqliteStore::eraseAllEntries() { write(removeAll, "delete all keys", {}, SQLITE_OK); }

void SqliteStore::rollbackQuietly() noexcept {
    if (sqlite3_get_autocommit(db)) return;  // SQLite already rolled back after a failed write
    sqlite3_step(rollback);
    sqlite3_reset(rollback);
}

void SqliteStore::batch(const std::function<void()>& run) {
    if (batchDoomed)
        throw StoreError(
            printable(path) +
            ": can't start a nested batch (an earlier write in this batch failed, so it is not kept)");
    const bool outermost = batchDepth == 0;
    step(outermost ? begin : savepoint, outermost ? "start a batch" : "start a nested batch", {}, SQLITE_OK);
    if (outermost) batchWrites = 0;

    // What this level started from, so that undoing it restores exactly that.
    auto saved = snapshot();
    auto undo = [&] {
        if (outermost) {
            rollbackQuietly();
            batchDoomed = false;
        } else if (!batchDoomed) {
            sqlite3_step(rollbackToSavepoint);
            sqlite3_reset(rollbackToSavepoint);
            sqlite3_step(release);
            sqlite3_reset(release);
        }
        restore(std::move(saved));
    };

    ++batchDepth;
    try {
        run();
    } catch (...) {
        --batchDepth;
        undo();
        throw;
    }
    --batchDepth;

    if (batchDoomed) {
        // A failed write whose error the callback swallowed: all or none means none.
        if (!outermost) return;  // the outermost level rolls everything back
        undo();
        throw StoreError(printable(path) + ": batch not kept: a write inside it failed");
    }
    try {
        if (!outermost) {
            step(release, "finish a nested batch", {}, SQLITE_OK);
        } else if (batchWrites == 0) {
            step(commit, "commit a batch", {}, SQLITE_OK);
        } else {
            // The key its first write set names the batch: that is what the game was saving.
            const std::string action = "commit the batch of " + std::to_string(batchWrites) +
                                       (batchWrites == 1 ? " write" : " writes") + " that starts with";
            step(commit, action, batchFirstKey, SQLITE_OK);
        }
    } catch (...) {
        if (!outermost) batchDoomed = true;
        undo();
        throw;
    }
}
