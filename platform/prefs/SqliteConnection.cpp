/*
 * Owns one SQLite handle and turns failed opens, statements and copies into SqliteError.
 * Statements made by prepare() borrow the handle, and execute() is a prepare and a full run in
 * one.
 */
#include "platform/prefs/SqliteConnection.h"

#include <sqlite3.h>

#include "platform/prefs/SqliteError.h"

namespace fen {

SqliteConnection::SqliteConnection(const std::filesystem::path& file) {
    const int result = sqlite3_open_v2(file.c_str(), &database,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (result != SQLITE_OK) {
        // The message belongs to the handle, so the error is built before closing it; SQLite gives
        // no handle when memory runs out. The mask keeps the primary code: 778, a failed write,
        // becomes 10, SQLITE_IOERR.
        const SqliteError error(result & 0xff, database ? sqlite3_errmsg(database) : sqlite3_errstr(result),
                                database ? sqlite3_system_errno(database) : 0);
        sqlite3_close(database);
        throw error;
    }
}

SqliteConnection::~SqliteConnection() {
    // close_v2 waits for statements still alive instead of failing.
    sqlite3_close_v2(database);
}

void SqliteConnection::execute(const char* sql) { prepare(sql).run(); }

SqliteStatement SqliteConnection::prepare(const char* sql) { return SqliteStatement(database, sql); }

void SqliteConnection::setCheckpointOnClose(bool checkpoint) {
    // The SQLite option says "no checkpoint", hence the inverted value.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, nullptr);
}

void SqliteConnection::copyInto(SqliteConnection& destination) {
    // SQLite records backup errors on the destination handle, so messages are read from there.
    sqlite3_backup* copy = sqlite3_backup_init(destination.database, "main", database, "main");
    if (!copy) throw SqliteError(sqlite3_errcode(destination.database) & 0xff, sqlite3_errmsg(destination.database));
    sqlite3_backup_step(copy, -1);
    const int result = sqlite3_backup_finish(copy);
    if (result != SQLITE_OK) throw SqliteError(result & 0xff, sqlite3_errmsg(destination.database));
}

}  // namespace fen
