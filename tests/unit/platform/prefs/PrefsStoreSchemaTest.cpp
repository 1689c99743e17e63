/*
 * Checks which SQLite files PrefsStore accepts as its own and how it reads their integers. The
 * tests write databases directly with SQL, close them and then open them through the store. Tables
 * of another shape and unexpected version numbers are moved aside, while a fitting table without a
 * version is kept and marked with version 1. Stored numbers outside the int range are brought to
 * its nearest end.
 */
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <sstream>
#include <string>

#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/ScratchFolder.h"
#include "tests/unit/platform/prefs/FileBytes.h"

namespace fen {
namespace {

using test::entryNames;

void runSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* database = nullptr;
    // A fatal failure here leaves only this helper; the calling test carries on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    char* problem = nullptr;
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &problem), SQLITE_OK) << (problem ? problem : "");
    // The message is allocated by SQLite and must be freed by it; null is accepted when there was
    // no error.
    sqlite3_free(problem);
    sqlite3_close(database);
}

// Reads the integer SQLite keeps in the file header for the application's use, which is 0 until
// something sets it.
int userVersion(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, "PRAGMA user_version", -1, &statement, nullptr);
    sqlite3_step(statement);
    const int version = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return version;
}

// The accepted shape, with no version set. The value column has no type, so SQLite keeps numbers
// and text as they were given. It ends with a semicolon so that further statements can be
// appended.
constexpr const char* ourTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID;"
    "INSERT INTO prefs VALUES ('Cash', 'int', 500);";

struct SchemaCase {
    const char* what;
    std::string sql;
    // A piece of text the diagnostic line must contain, so each case is turned down for its own
    // reason and not for another.
    const char* reason;
};

// Stores another build or program left behind: each is kept aside whole, said in one line, and the
// game starts afresh instead of failing every commit or writing into a file it does not understand.
TEST(PrefsStoreSchema, AStoreOfAnotherShapeOrVersionIsMovedAsideWithOneLine) {
    const SchemaCase cases[] = {
        {"an extra NOT NULL column",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value, owner TEXT NOT NULL);"
         "INSERT INTO prefs VALUES ('Cash', 'int', 500, 'me');",
         "another shape (key, kind, value, owner)"},
        {"no primary key",
         "CREATE TABLE prefs (key TEXT, kind TEXT, value); INSERT INTO prefs VALUES ('Cash', 'int', 500);",
         "key not the primary key"},
        {"columns of other names", "CREATE TABLE prefs (name TEXT PRIMARY KEY, type TEXT, data);",
         "another shape (name, type, data"},
        {"a version from elsewhere", std::string(ourTable) + "PRAGMA user_version = 99;", "store version 99"},
        {"a negative version", std::string(ourTable) + "PRAGMA user_version = -1;", "store version -1"},
        {"no prefs table", "CREATE TABLE scores (name TEXT, points INTEGER);", "no prefs table"},
    };
    for (const SchemaCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFolder folder;
        runSql(folder.path() / "prefs.db", c.sql);
        // Read after runSql has closed the file and before the store touches it.
        const std::string before = test::readBytes(folder.path() / "prefs.db");
        std::ostringstream diagnostics;
        {
            auto store = PrefsStore::open(folder.path(), diagnostics);
            EXPECT_EQ(store->kind("Cash"), PrefKind::Absent);
            store->setInt("Cash", 7);
            // Had the store kept the table with the extra NOT NULL column, inserting a row without
            // an owner would fail here.
            EXPECT_NO_THROW(store->commit());
        }
        const std::string line = diagnostics.str();
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
        int aside = 0;
        for (const std::string& name : entryNames(folder.path()))
            if (name.starts_with("prefs.db.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
                ++aside;
                // The old store is kept whole, including the Cash value that the new one doesn't
                // show.
                EXPECT_EQ(test::readBytes(folder.path() / name), before);
            }
        EXPECT_EQ(aside, 1);
        // The replacement must have an accepted shape and version itself, or this opening would
        // move it aside too.
        std::ostringstream again;
        EXPECT_EQ(PrefsStore::open(folder.path(), again)->getInt("Cash"), 7);
        EXPECT_EQ(again.str(), "");
    }
}

TEST(PrefsStoreSchema, AStoreFromBeforeVersionsIsKeptAndMarked) {
    ScratchFolder folder;
    runSql(folder.path() / "prefs.db", ourTable);
    std::ostringstream diagnostics;
    EXPECT_EQ(PrefsStore::open(folder.path(), diagnostics)->getInt("Cash"), 500);
    EXPECT_EQ(diagnostics.str(), "");
    // The version went from 0 to 1 without losing the row, so later openings find a marked store.
    EXPECT_EQ(userVersion(folder.path() / "prefs.db"), 1);
}

// A whole number another program stored beyond the int range reads as the nearest int, not as its
// low 32 bits.
TEST(PrefsStoreSchema, StoredIntegersBeyondTheIntRangeReadAsTheNearestInt) {
    struct Stored {
        const char* value;
        int expected;
    };
    // The limits are tried on both sides: 2147483647 fits, and 2147483648 is held to it.
    // 1099511627776 is 2 to the power of 40, whose low 32 bits are all zero, so cutting it down
    // would give 0 instead of INT_MAX. Fractions drop towards zero, 12.75 to 12, and text or NULL
    // under the int kind reads as 0.
    const Stored cases[] = {
        {"1e30", INT_MAX},
        {"-1e30", INT_MIN},
        {"1099511627776", INT_MAX},
        {"-1099511627776", INT_MIN},
        {"2147483648", INT_MAX},
        {"-2147483649", INT_MIN},
        {"9223372036854775807", INT_MAX},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"12.75", 12},
        {"'many'", 0},
        {"NULL", 0},
        {"-7", -7},
    };
    ScratchFolder folder;
    std::string sql = ourTable;
    // Each key comes from the row's position, k0, k1 and so on. This needs iteration by reference,
    // as the position is the distance from the start of the array. Values are pasted in as SQL
    // literals, which is why the text case carries its own quotes.
    for (const Stored& c : cases)
        sql += "INSERT INTO prefs VALUES ('k" + std::to_string(&c - cases) + "', 'int', " + c.value + ");";
    runSql(folder.path() / "prefs.db", sql);
    std::ostringstream diagnostics;
    auto store = PrefsStore::open(folder.path(), diagnostics);
    for (const Stored& c : cases) EXPECT_EQ(store->getInt("k" + std::to_string(&c - cases)), c.expected) << c.value;
}

}  // namespace
}  // namespace fen
