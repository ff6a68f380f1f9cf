#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <sstream>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/MemoryStore.h"
#include "platform/Routine.h"
#include "platform/Store.h"

// g++ 12 at -O3 warns falsely about string concatenation in this file's larger tests.
#pragma GCC diagnostic ignored "-Wrestrict"

namespace fs = std::filesystem;

namespace {

// A fresh folder under the system temp dir, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "taxi-store-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dir = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    fs::path dir;
};

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every file in the folder with its bytes: "left untouched" includes not leaving side files.
// A "-shm" file is SQLite's shared index of a log, rebuilt by any reader: only whether it exists counts.
std::map<std::string, std::string> folderContents(const fs::path& dir) {
    std::map<std::string, std::string> contents;
    for (const auto& file : fs::directory_iterator(dir)) {
        const std::string name = file.path().filename();
        contents[name] = name.ends_with("-shm") ? "(exists)" : readBytes(file.path());
    }
    return contents;
}

// Runs SQL on the file directly, as another program would; returns the first column of each row.
// With keepLog, what went to a write-ahead log stays there, as when that program was killed.
std::vector<std::string> sql(const std::string& path, const std::string& statements, bool keepLog = false) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
    if (keepLog) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::vector<std::string> rows;
    char* error = nullptr;
    int rc = sqlite3_exec(
        db, statements.c_str(),
        [](void* out, int, char** values, char**) {
            static_cast<std::vector<std::string>*>(out)->push_back(values[0] ? values[0] : "NULL");
            return 0;
        },
        &rows, &error);
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error(message);
    return rows;
}

// The log a taxi killed before its first fold leaves: the store's table and one value, all of it
// in "-wal". Returned, with the store's own files removed, to be put beside another file.
std::string staleStoreLog(const std::string& path) {
    sql(path,
        "PRAGMA journal_mode = WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER, ival INTEGER, "
        "fval REAL, sval TEXT); INSERT INTO prefs VALUES('Main Amount', 0, 65, NULL, NULL)",
        true);
    std::string log = readBytes(path + "-wal");
    EXPECT_GT(log.size(), 0u);
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path + suffix);
    return log;
}

uint32_t bits(float value) { return std::bit_cast<uint32_t>(value); }

// "k" + index; spelt out because g++ 12 at -O3 warns falsely about `"k" + std::to_string(i)`.
std::string keyOf(int index) { return std::to_string(index).insert(0, "k"); }

struct Thrown : std::runtime_error {
    Thrown() : std::runtime_error("thrown by the test") {}
};

}  // namespace

// The rules every store follows, run on the memory store and on the file store. reopen()
// closes and reopens the file store, so each check also holds for what reached the file.
class StoreRules : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { store = GetParam() ? Store::open(file) : Store::memory(); }
    Store& reopen() {
        if (GetParam()) {
            store.reset();
            store = Store::open(file);
        }
        return *store;
    }

    TempDir dir;
    std::string file = dir.path("prefs.db");
    std::unique_ptr<Store> store;
};

INSTANTIATE_TEST_SUITE_P(Stores, StoreRules, testing::Bool(),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

TEST_P(StoreRules, MissingKeysAndOtherTypesReadAsTheDefault) {
    store->setInt("int", 7);
    store->setFloat("float", 2.5f);
    store->setString("text", "hi");
    struct Case {
        const char* key;
        int32_t asInt;
        float asFloat;
        const char* asText;
    } cases[] = {
        // Read with the fallbacks -3, 1.5 and "d": only a key of the read type gives its value.
        {"missing", -3, 1.5f, "d"}, {"int", 7, 1.5f, "d"},  {"float", -3, 2.5f, "d"},
        {"text", -3, 1.5f, "hi"},   {"Int", -3, 1.5f, "d"},  // keys are case-sensitive
    };
    for (int pass = 0; pass < 2; ++pass) {
        Store& s = pass == 0 ? *store : reopen();
        for (const auto& c : cases) {
            EXPECT_EQ(s.getInt(c.key, -3), c.asInt) << c.key << " pass " << pass;
            EXPECT_EQ(s.getFloat(c.key, 1.5f), c.asFloat) << c.key << " pass " << pass;
            EXPECT_EQ(s.getString(c.key, "d"), c.asText) << c.key << " pass " << pass;
        }
        EXPECT_EQ(s.getInt("missing"), 0);
        EXPECT_EQ(bits(s.getFloat("missing")), bits(0.0f));
        EXPECT_EQ(s.getString("missing"), "");
        EXPECT_EQ(s.getInt("text"), 0);
        EXPECT_FALSE(s.hasKey("missing"));
        EXPECT_TRUE(s.hasKey("float"));
    }

    // A set with another type replaces the entry, it doesn't add a second one.
    store->setString("int", "now text");
    EXPECT_EQ(reopen().getInt("int", -3), -3);
    EXPECT_EQ(store->getString("int"), "now text");
    EXPECT_EQ(store->entries().size(), 3u);
}

TEST_P(StoreRules, DeleteKeyDeleteAllAndEntriesInByteOrder) {
    for (const char* key : {"b", "\xc3\xa9", "a", "B", ""}) store->setInt(key, 1);
    store->setString("a", "x");
    std::vector<std::string> keys;
    for (const auto& entry : reopen().entries()) keys.push_back(entry.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"", "B", "a", "b", "\xc3\xa9"}));
    EXPECT_EQ(store->entries()[2].type, Store::Type::Text);

    store->deleteKey("b");
    store->deleteKey("not there");
    EXPECT_FALSE(reopen().hasKey("b"));
    EXPECT_EQ(store->entries().size(), 4u);

    store->deleteAll();
    EXPECT_TRUE(store->entries().empty());
    EXPECT_TRUE(reopen().entries().empty());
    store->setInt("after", 2);  // the store stays usable
    EXPECT_EQ(reopen().getInt("after"), 2);
}

TEST_P(StoreRules, WritesThatChangeNothingAreSkipped) {
    struct Step {
        const char* what;
        std::function<void(Store&)> run;
        uint64_t writes;  // committed writes this step adds
    } steps[] = {
        {"new int", [](Store& s) { s.setInt("k", 1); }, 1},
        {"same int", [](Store& s) { s.setInt("k", 1); }, 0},
        {"other int", [](Store& s) { s.setInt("k", 2); }, 1},
        {"same number as float", [](Store& s) { s.setFloat("k", 2.0f); }, 1},
        {"same float", [](Store& s) { s.setFloat("k", 2.0f); }, 0},
        {"zero", [](Store& s) { s.setFloat("k", 0.0f); }, 1},
        {"negative zero", [](Store& s) { s.setFloat("k", -0.0f); }, 1},
        {"NaN", [](Store& s) { s.setFloat("k", std::nanf("")); }, 1},
        {"same NaN", [](Store& s) { s.setFloat("k", std::nanf("")); }, 0},
        {"text", [](Store& s) { s.setString("k", "2"); }, 1},
        {"same text", [](Store& s) { s.setString("k", "2"); }, 0},
        {"empty text", [](Store& s) { s.setString("k", ""); }, 1},
        {"delete missing key", [](Store& s) { s.deleteKey("nope"); }, 0},
        {"delete key", [](Store& s) { s.deleteKey("k"); }, 1},
        {"delete all of nothing", [](Store& s) { s.deleteAll(); }, 0},
        {"empty text on new key", [](Store& s) { s.setString("k", ""); }, 1},
        {"delete all", [](Store& s) { s.deleteAll(); }, 1},
    };
    for (const auto& step : steps) {
        uint64_t before = store->writeCount();
        step.run(*store);
        EXPECT_EQ(store->writeCount() - before, step.writes) << step.what;
    }
}

TEST_P(StoreRules, BatchIsAllOrNone) {
    store->setInt("kept", 1);
    store->setString("doomed", "still here");
    const auto before = store->entries();
    const uint64_t writesBefore = store->writeCount();

    EXPECT_THROW(store->batch([&] {
        store->setInt("kept", 2);
        store->setFloat("new", 0.5f);
        store->deleteKey("doomed");
        EXPECT_EQ(store->getInt("kept"), 2);  // reads inside a batch see its writes
        store->batch([&] { store->setInt("nested", 3); });
        store->deleteAll();
        throw Thrown();
    }),
                 Thrown);
    EXPECT_EQ(store->writeCount(), writesBefore);
    for (int pass = 0; pass < 2; ++pass) {
        Store& s = pass == 0 ? *store : reopen();
        ASSERT_EQ(s.entries().size(), before.size()) << "pass " << pass;
        EXPECT_EQ(s.getInt("kept"), 1) << "pass " << pass;
        EXPECT_EQ(s.getString("doomed"), "still here") << "pass " << pass;
        EXPECT_FALSE(s.hasKey("new")) << "pass " << pass;
        EXPECT_FALSE(s.hasKey("nested")) << "pass " << pass;
    }

    store->batch([&] {
        store->setInt("kept", 2);
        store->setFloat("new", 0.5f);
        store->deleteKey("doomed");
    });
    EXPECT_EQ(reopen().getInt("kept"), 2);
    EXPECT_EQ(store->getFloat("new"), 0.5f);
    EXPECT_FALSE(store->hasKey("doomed"));
}

TEST_P(StoreRules, NestedBatchJoinsTheOuterOne) {
    store->batch([&] {
        store->setInt("outer", 1);
        store->batch([&] { store->setInt("inner", 2); });
        // A nested batch that throws undoes only itself; the outer one goes on.
        try {
            store->batch([&] {
                store->setInt("outer", 99);
                store->setInt("undone", 3);
                throw Thrown();
            });
        } catch (const Thrown&) {
        }
        EXPECT_EQ(store->getInt("outer"), 1);
        EXPECT_FALSE(store->hasKey("undone"));
        store->setInt("after", 4);
    });
    EXPECT_EQ(reopen().getInt("outer"), 1);
    EXPECT_EQ(store->getInt("inner"), 2);
    EXPECT_EQ(store->getInt("after"), 4);
    EXPECT_FALSE(store->hasKey("undone"));

    // A finished nested batch is not committed on its own: the outer one throwing drops it too.
    EXPECT_THROW(store->batch([&] {
        store->batch([&] { store->setInt("inner", 5); });
        throw Thrown();
    }),
                 Thrown);
    EXPECT_EQ(reopen().getInt("inner"), 2);
}

// The file store: what survives closing, what it refuses to open, how it fails.

TEST(SqliteStore, ValuesSurviveReopenExactly) {
    TempDir dir;
    const std::string file = dir.path("prefs.db");
    const float floats[] = {0.4f,
                            0.1f,
                            -0.0f,
                            0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::bit_cast<float>(0x7fc01234u)};  // a NaN with a payload
    const int32_t ints[] = {0, 1, -1, std::numeric_limits<int32_t>::min(),
                            std::numeric_limits<int32_t>::max()};
    const std::string texts[] = {"",
                                 "it's \"quoted\"",
                                 "'); DROP TABLE prefs;--",
                                 "\x01\x7f\xff\xfe not UTF-8",
                                 "line\nbreak\ttab\r",
                                 "caf\xc3\xa9 \xe6\x97\xa5\xe6\x9c\xac",
                                 std::string("before\0after", 12),
                                 std::string(100000, 'x')};
    {
        auto store = Store::open(file);
        for (size_t i = 0; i < std::size(floats); ++i) store->setFloat("f" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < std::size(ints); ++i) store->setInt("i" + std::to_string(i), ints[i]);
        // The texts are keys too, so odd keys go through the same statements.
        for (const auto& text : texts) store->setString(text, text);
    }
    auto store = Store::open(file);
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(bits(store->getFloat("f" + std::to_string(i))), bits(floats[i])) << "float " << i;
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(store->getInt("i" + std::to_string(i)), ints[i]);
    for (const auto& text : texts) EXPECT_EQ(store->getString(text), text) << text.substr(0, 40);
    EXPECT_EQ(store->entries().size(), std::size(floats) + std::size(ints) + std::size(texts));
    EXPECT_EQ(sql(file, "SELECT count(*) FROM sqlite_master WHERE name = 'prefs'"),
              std::vector<std::string>{"1"});
}

TEST(SqliteStore, FileLayoutIsReadableByOtherTools) {
    TempDir dir;
    const std::string file = dir.path("prefs.db");
    {
        auto store = Store::open(file);
        store->setInt("i", 42);
        store->setFloat("f", 0.4f);
        store->setString("s", "hello");
    }
    EXPECT_EQ(sql(file, "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    EXPECT_EQ(sql(file, "SELECT type || ':' || ival FROM prefs WHERE key = 'i'"),
              std::vector<std::string>{"0:42"});
    EXPECT_EQ(sql(file, "SELECT type || ':' || sval FROM prefs WHERE key = 's'"),
              std::vector<std::string>{"2:hello"});
    // The REAL is the float's own value widened, not a rounding of its decimal text.
    EXPECT_EQ(sql(file, "SELECT type FROM prefs WHERE key = 'f' AND fval = 0.4"), std::vector<std::string>{});
    EXPECT_EQ(sql(file, "SELECT type FROM prefs WHERE key = 'f' AND fval = 0.4000000059604644775390625"),
              std::vector<std::string>{"1"});
}

TEST(SqliteStore, RefusesFilesThatAreNotStoresAndLeavesThemUntouched) {
    std::mt19937 random(7);
    std::string noise(10000, '\0');
    for (auto& byte : noise) byte = static_cast<char>(random());
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"random bytes", [&](const std::string& p) { writeBytes(p, noise); }},
        {"a text file", [](const std::string& p) { writeBytes(p, "volume=3\nname=me\n"); }},
        {"a page of zeros", [](const std::string& p) { writeBytes(p, std::string(4096, '\0')); }},
        {"an SQLite header on noise",
         [&](const std::string& p) { writeBytes(p, std::string("SQLite format 3\0", 16) + noise); }},
        {"another program's database",
         [](const std::string& p) {
             sql(p, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1)");
         }},
        {"another program's database in WAL mode",
         [](const std::string& p) { sql(p, "PRAGMA journal_mode = WAL; CREATE TABLE scores(name TEXT)"); }},
        {"another program's database with a log not yet folded in",
         [](const std::string& p) {
             sql(p,
                 "PRAGMA journal_mode = WAL; CREATE TABLE scores(name TEXT); INSERT INTO scores VALUES('a')",
                 true);
             ASSERT_GT(fs::file_size(p + "-wal"), 0u);
         }},
        {"an empty database whose free-page list points nowhere",
         [](const std::string& p) {
             sql(p, "PRAGMA user_version = 1");
             std::string bytes = readBytes(p);
             bytes.replace(32, 4, "\xf2\xff\xff\xff");  // the first free page
             writeBytes(p, bytes);
         }},
        // A write of that key would add a second entry for it beside the one the index lacks.
        {"a store whose key index disagrees with its table",
         [](const std::string& p) {
             {
                 auto store = Store::open(p);
                 store->setInt("HighScore", 49);
                 store->setInt("Main Amount", 65);
             }
             const int page =
                 std::stoi(sql(p, "SELECT rootpage FROM sqlite_master WHERE name = 'prefs'").at(0));
             const size_t pageSize = std::stoul(sql(p, "PRAGMA page_size").at(0));
             std::string bytes = readBytes(p);
             const size_t at = bytes.find("HighScore", size_t(page - 1) * pageSize);
             ASSERT_LT(at, size_t(page) * pageSize);
             bytes[at + 8] = 'f';  // "HighScorf" in the table; the index still says "HighScore"
             writeBytes(p, bytes);
         }},
        {"a prefs table of another shape",
         [](const std::string& p) { sql(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT)"); }},
        {"a prefs table with a REAL ival",
         [](const std::string& p) {
             sql(p,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER, ival REAL, fval REAL, sval TEXT)");
         }},
        {"a prefs view",
         [](const std::string& p) {
             sql(p,
                 "CREATE VIEW prefs AS SELECT 'k' AS key, 0 AS type, 1 AS ival, NULL AS fval, NULL AS sval");
         }},
        // A killed taxi's log beside a file that is not its store: the log must not reach it.
        {"another program's database beside a store's stale log",
         [](const std::string& p) {
             const std::string log = staleStoreLog(p);
             sql(p, "CREATE TABLE scores(name TEXT); INSERT INTO scores VALUES('a')");
             writeBytes(p + "-wal", log);
         }},
        {"random bytes beside a store's stale log",
         [&](const std::string& p) {
             const std::string log = staleStoreLog(p);
             writeBytes(p, noise);
             writeBytes(p + "-wal", log);
         }},
        {"an empty file beside a store's stale log",
         [](const std::string& p) {
             const std::string log = staleStoreLog(p);
             writeBytes(p, "");
             writeBytes(p + "-wal", log);
         }},
        {"a store with a damaged page",
         [](const std::string& p) {
             {
                 auto store = Store::open(p);
                 store->batch([&] {
                     for (int i = 0; i < 2000; ++i)
                         store->setString("key" + std::to_string(i), std::string(100, 'v'));
                 });
             }
             // A page of the key index: reading the entries alone would never notice it.
             const int page = std::stoi(sql(p,
                                            "SELECT max(pageno) FROM dbstat WHERE name = "
                                            "'sqlite_autoindex_prefs_1' AND pagetype = 'leaf'")
                                            .at(0));
             const size_t pageSize = std::stoul(sql(p, "PRAGMA page_size").at(0));
             std::string bytes = readBytes(p);
             bytes.replace(size_t(page - 1) * pageSize, 16, std::string(16, '\xee'));
             writeBytes(p, bytes);
         }},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string file = dir.path("prefs.db");
        c.make(file);
        const auto before = folderContents(dir.dir);
        try {
            Store::open(file);
            ADD_FAILURE() << c.what << ": opened";
        } catch (const StoreError& e) {
            std::string message = e.what();
            EXPECT_EQ(message.rfind(file + ": not a preference store", 0), 0u) << c.what << ": " << message;
            EXPECT_NE(message.find("(file left untouched)"), std::string::npos) << c.what << ": " << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << c.what;
        }
        EXPECT_EQ(folderContents(dir.dir), before) << c.what;
    }
}

TEST(SqliteStore, EmptyFileOrEmptyDatabaseBecomesAStore) {
    for (const bool sqliteEmpty : {false, true}) {
        TempDir dir;
        const std::string file = dir.path("prefs.db");
        if (sqliteEmpty)
            sql(file, "PRAGMA user_version = 1");
        else
            writeBytes(file, "");
        Store::open(file)->setInt("k", 5);
        EXPECT_EQ(Store::open(file)->getInt("k"), 5) << (sqliteEmpty ? "empty database" : "zero-byte file");
    }
}

TEST(SqliteStore, UnopenablePathsAreOneLineErrors) {
    TempDir dir;
    fs::create_directory(dir.path("folder"));
    struct Case {
        std::string path;
        const char* expected;
    } cases[] = {
        {dir.path("missing/prefs.db"), "check that its folder exists"},
        {dir.path("folder"), "it is a folder"},
        {"", "path is empty"},
        {dir.path("nul") + std::string(1, '\0') + "x", "NUL"},
    };
    for (const auto& c : cases) {
        try {
            Store::open(c.path);
            ADD_FAILURE() << c.path << ": opened";
        } catch (const StoreError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;
            if (!c.path.empty() && c.path.find('\0') == std::string::npos) {
                EXPECT_EQ(message.rfind(c.path + ": ", 0), 0u) << message;
            }
        }
    }
    EXPECT_FALSE(fs::exists(dir.path("missing")));

    if (geteuid() != 0) {  // permissions don't stop root
        const std::string readOnly = dir.path("read-only.db");
        Store::open(readOnly)->setInt("k", 1);
        fs::permissions(readOnly, fs::perms::owner_read);
        EXPECT_THROW(Store::open(readOnly), StoreError);
    }
}

// Names SQLite would take as an in-memory database or a URI are plain files like any other.
TEST(SqliteStore, SqliteSpecialNamesAreOrdinaryFiles) {
    TempDir dir;
    const fs::path cwd = fs::current_path();
    fs::current_path(dir.dir);
    for (const std::string name : {":memory:", "file:prefs.db?mode=memory"}) {
        Store::open(name)->setInt("k", 8);
        EXPECT_EQ(Store::open(name)->getInt("k"), 8) << name;
        EXPECT_TRUE(fs::exists(dir.dir / name)) << name;
    }
    fs::current_path(cwd);
}

TEST(SqliteStore, FailedWriteNamesKeyAndPathAndKeepsNothing) {
    TempDir dir;
    const std::string file = dir.path("prefs.db");
    auto store = Store::open(file);
    store->setInt("before", 1);
    // Another program's trigger makes the file refuse one key, the way a full disk would refuse any.
    sql(file,
        "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'bad\nkey' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");

    const uint64_t writes = store->writeCount();
    try {
        store->setInt("bad\nkey", 2);
        ADD_FAILURE() << "write reported as done";
    } catch (const StoreError& e) {
        EXPECT_STREQ(e.what(), (file + ": can't write key 'bad\\x0akey' (refused)").c_str());
    }
    EXPECT_FALSE(store->hasKey("bad\nkey"));
    EXPECT_EQ(store->writeCount(), writes);

    // In a batch the failure passes on and the batch is not kept...
    EXPECT_THROW(store->batch([&] {
        store->setInt("a", 1);
        store->setString("bad\nkey", "x");
    }),
                 StoreError);
    // ...even when the callback swallows it and goes on writing.
    EXPECT_THROW(store->batch([&] {
        store->setInt("a", 1);
        try {
            store->setString("bad\nkey", "x");
        } catch (const StoreError&) {
        }
        EXPECT_THROW(store->setInt("c", 3), StoreError);
    }),
                 StoreError);
    EXPECT_FALSE(store->hasKey("a"));
    EXPECT_FALSE(store->hasKey("c"));

    // No transaction is left open: later writes are committed on their own.
    store->setInt("later", 4);
    store.reset();
    store = Store::open(file);
    EXPECT_EQ(store->getInt("later"), 4);
    EXPECT_EQ(store->getInt("before"), 1);
    EXPECT_FALSE(store->hasKey("a"));
}

// A child process writes and reports each write once set() has returned; the parent kills it
// at an arbitrary moment, then every reported write must be in the file, and no batch in part.
TEST(SqliteStore, SurvivesBeingKilledMidWrite) {
    constexpr int batchSize = 5;
    for (const bool batched : {false, true}) {
        for (const int reports : {1, 7, 150, 1000}) {
            SCOPED_TRACE((batched ? "batches, " : "single writes, ") + std::to_string(reports) + " reports");
            TempDir dir;
            const std::string file = dir.path("prefs.db");
            int pipeFds[2];
            ASSERT_EQ(pipe(pipeFds), 0);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                close(pipeFds[0]);
                try {
                    auto store = Store::open(file);
                    for (int i = 0; i < 10'000'000; ++i) {
                        if (batched) {
                            store->batch([&] {
                                for (int k = 0; k < batchSize; ++k)
                                    store->setInt(keyOf(i * batchSize + k), i);
                            });
                        } else {
                            store->setInt(keyOf(i), i);
                            store->setString("last", std::to_string(i));
                        }
                        if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(3);
                    }
                } catch (...) {
                    _exit(2);
                }
                _exit(0);
            }
            close(pipeFds[1]);
            int lastReported = -1;
            for (int n = 0; n < reports; ++n) {
                int index = -1;
                ASSERT_EQ(read(pipeFds[0], &index, sizeof index), static_cast<ssize_t>(sizeof index));
                ASSERT_EQ(index, lastReported + 1);
                lastReported = index;
            }
            kill(child, SIGKILL);
            int status = 0;
            waitpid(child, &status, 0);
            close(pipeFds[0]);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                << "child ended early: " << status;

            EXPECT_EQ(sql(file, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
            auto store = Store::open(file);
            const int perReport = batched ? batchSize : 1;
            for (int i = 0; i < (lastReported + 1) * perReport; ++i)
                ASSERT_EQ(store->getInt(keyOf(i), -1), i / perReport) << keyOf(i);
            // Whatever else landed is whole: keys with no gap, batches complete.
            const size_t keys = store->entries().size() - (batched ? 0 : 1);
            EXPECT_TRUE(store->hasKey(keyOf(static_cast<int>(keys) - 1)));
            if (batched) {
                EXPECT_EQ(keys % batchSize, 0u) << keys << " keys";
            } else {
                EXPECT_GE(std::stoi(store->getString("last")), lastReported);
            }
        }
    }
}

// A value written by another tool that the game can't hold reads as missing, with one notice
// naming it; its entry stays as it is until the game sets the key. The others load as usual.
TEST(SqliteStore, AnOddValueReadsAsMissingAndStaysUntilSet) {
    struct Case {
        const char* what;
        const char* row;  // type, ival, fval, sval
        const char* reason;
    } cases[] = {
        {"an integer beyond 32 bits", "0, 5000000000, NULL, NULL", "beyond 32 bits"},
        {"text where the integer belongs", "0, 'many', NULL, NULL", "no integer"},
        {"no integer at all", "0, NULL, NULL, NULL", "no integer"},
        {"an unknown type", "9, 1, NULL, NULL", "type"},
        {"a type that is text", "'int', 1, NULL, NULL", "type"},
        {"float bits beyond 32 bits", "1, 5000000000, 1.5, NULL", "beyond 32 bits"},
        {"a float that is text", "1, NULL, 'fast', NULL", "no number"},
        {"text that is a blob", "2, NULL, NULL, X'00ff'", "no text"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string file = dir.path("prefs.db");
        Store::open(file)->setInt("good", 7);
        sql(file, std::string("INSERT INTO prefs VALUES('odd\x1b', ") + c.row + ")");
        const std::string rowSql =
            "SELECT quote(type) || quote(ival) || quote(fval) || quote(sval) FROM prefs "
            "WHERE key = 'odd\x1b'";
        const auto rowBefore = sql(file, rowSql);
        {
            auto store = Store::open(file);
            EXPECT_FALSE(store->hasKey("odd\x1b")) << c.what;
            EXPECT_EQ(store->getInt("odd\x1b", -1), -1) << c.what;
            EXPECT_EQ(store->getFloat("odd\x1b", -1), -1) << c.what;
            EXPECT_EQ(store->getString("odd\x1b", "-"), "-") << c.what;
            EXPECT_EQ(store->getInt("good"), 7) << c.what;
            EXPECT_EQ(store->entries().size(), 1u) << c.what;
            ASSERT_EQ(store->notices().size(), 1u) << c.what;
            const std::string notice = store->notices()[0];
            EXPECT_EQ(notice.rfind(file + ": entry 'odd\\x1b'", 0), 0u) << c.what << ": " << notice;
            EXPECT_NE(notice.find(c.reason), std::string::npos) << c.what << ": " << notice;
            EXPECT_EQ(notice.find('\n'), std::string::npos) << c.what;
            store->setInt("good", 8);     // other writes leave it alone
            store->deleteKey("odd\x1b");  // a key the game doesn't hold: nothing to delete
        }
        EXPECT_EQ(sql(file, rowSql), rowBefore) << c.what;
        Store::open(file)->setString("odd\x1b", "mended");
        auto store = Store::open(file);
        EXPECT_EQ(store->getString("odd\x1b"), "mended") << c.what;
        EXPECT_TRUE(store->notices().empty()) << c.what;
    }
    // A key that is no text can't be set by the game; it stays, as the others do.
    TempDir dir;
    const std::string file = dir.path("prefs.db");
    Store::open(file)->setInt("good", 7);
    sql(file, "INSERT INTO prefs VALUES(X'6b00', 0, 1, NULL, NULL)");
    auto store = Store::open(file);
    EXPECT_EQ(store->entries().size(), 1u);
    ASSERT_EQ(store->notices().size(), 1u);
    EXPECT_NE(store->notices()[0].find("key is not text"), std::string::npos) << store->notices()[0];
}

// The store is held for the life of its process: a second open is refused with the holder's
// pid while SQLite's own readers and a checkpointing connection go on untroubled.
TEST(SqliteStore, AHeldStoreRefusesASecondOpenButNotOtherReaders) {
    TempDir dir;
    const std::string file = dir.path("prefs.db");
    auto store = Store::open(file);
    store->setInt("coins", 65);
    try {
        Store::open(file);
        ADD_FAILURE() << "opened twice";
    } catch (const StoreError& e) {
        EXPECT_EQ(std::string(e.what()), file + ": the store is in use by another taxi process (pid " +
                                             std::to_string(getpid()) + ")");
    }
    EXPECT_EQ(sql(file, "SELECT ival FROM prefs WHERE key = 'coins'"), std::vector<std::string>{"65"});
    EXPECT_EQ(sql(file, "PRAGMA wal_checkpoint(PASSIVE)").at(0), "0");  // not busy
    store->setInt("coins", 66);                                         // the holder writes on after them
    store.reset();
    EXPECT_EQ(Store::open(file)->getInt("coins"), 66);
}

// A commit never folds the log into the file itself: the store's own thread does, on its own
// connection, while the sets go on. A new store has 1 KiB pages; 3,000 commits make several logs'
// worth of pages, and every value set is there for a reader meanwhile and after a reopen.
TEST(SqliteStore, TheLogIsFoldedBesideTheSetsAndLosesNothing) {
    TempDir dir;
    const std::string file = dir.path("prefs.db");
    auto store = Store::open(file);
    EXPECT_EQ(sql(file, "PRAGMA page_size"), std::vector<std::string>{"1024"});
    for (int i = 0; i < 3000; ++i) store->setInt("k" + std::to_string(i % 300), i);
    // The last value of key j is 2700 + j.
    EXPECT_EQ(sql(file, "SELECT count(*) FROM prefs"), std::vector<std::string>{"300"});
    EXPECT_EQ(sql(file, "SELECT sum(ival) FROM prefs"), std::vector<std::string>{"854850"});
    store->setInt("k0", -1);  // the holder writes on after the reader
    store.reset();
    auto again = Store::open(file);
    EXPECT_EQ(again->getInt("k0"), -1);
    EXPECT_EQ(again->getInt("k299"), 2999);
}

// A store that can't be made leaves no file behind.
TEST(SqliteStore, AStoreThatCantBeMadeLeavesNothing) {
    TempDir dir;
    fs::create_directory(dir.path("closed"));
    // Files can be made there but SQLite can't read them: a folder without the right to list or
    // search it is closed to root too, so the case is a file in the way of the log instead.
    fs::create_directory(dir.path("closed/prefs.db-wal"));
    EXPECT_THROW(Store::open(dir.path("closed/prefs.db")), StoreError);
    EXPECT_FALSE(fs::exists(dir.path("closed/prefs.db")));
}

namespace {

// A store that refuses every write once told to, as a full disk would.
class RefusingStore : public MemoryStore {
public:
    bool refusing = false;

private:
    void saveEntry(const Entry& entry) override {
        if (refusing) throw StoreError("prefs.db: can't write key '" + entry.key + "' (the disk is full)");
    }
};

// Writes to the store a little after its start, from one of the places a component's code runs.
class LateWriter : public Component {
public:
    enum class From { Update, DelayedCall, Routine };
    explicit LateWriter(From from) : from(from) {}

protected:
    void onStart() override {
        operation("Save", [this] { save(); });
        if (from == From::DelayedCall) invoke("Save", 0.1);
        if (from == From::Routine) startRoutine(saveLater());
    }
    void onUpdate() override {
        if (from == From::Update && engine().time().time > 0.1) save();
    }

private:
    void save() { engine().store().setInt("k", 1); }
    Routine saveLater() {
        co_await Wait::seconds(0.1);
        save();
    }
    From from;
};

}  // namespace

// A store error where the engine calls the game's code (a hook, a delayed call, a routine) goes
// on to whoever ran the frame, so the driver can end the run with its one line; the engine is
// left whole enough to be destroyed.
TEST(StoreErrors, AFailedWriteInAHookDelayedCallOrRoutineReachesTheFramesCaller) {
    for (auto from : {LateWriter::From::Update, LateWriter::From::DelayedCall, LateWriter::From::Routine}) {
        auto store = std::make_unique<RefusingStore>();
        store->refusing = true;
        Engine engine(std::move(store));
        engine.building([&] { engine.createObject("writer").addComponent<LateWriter>(from); });
        std::string error;
        for (int frame = 0; frame < 10 && error.empty(); ++frame) {
            try {
                engine.frame(1.0 / 30);
            } catch (const StoreError& e) {
                error = e.what();
            }
        }
        EXPECT_EQ(error, "prefs.db: can't write key 'k' (the disk is full)") << int(from);
        EXPECT_FALSE(engine.store().hasKey("k"));
    }
}
