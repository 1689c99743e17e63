/*
 * Wraps one prepared statement through its cycle of binding, stepping, reading columns and
 * resetting. The statement is owned and finalized here, while the database handle is borrowed and
 * used for error details. Failed prepares, binds and steps surface as SqliteError with the primary
 * result code. Bind positions count from 1, columns from 0.
 */
#include "platform/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/prefs/SqliteError.h"

namespace fen {

SqliteStatement::SqliteStatement(sqlite3* database, const char* sql) : database(database) {
    // On failure SQLite leaves the statement null, so nothing leaks although the destructor
    // doesn't run after a throwing constructor.
    check(sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement); }

// The source is left with a null statement, which sqlite3_finalize ignores, so only one object
// finalizes it.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : database(other.database), statement(std::exchange(other.statement, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(statement);
        database = other.database;
        statement = std::exchange(other.statement, nullptr);
    }
    return *this;
}

void SqliteStatement::bindText(int position, std::string_view text) {
    // SQLITE_STATIC makes SQLite keep the caller's pointer instead of copying the bytes.
    check(sqlite3_bind_text(statement, position, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
}

void SqliteStatement::bindBlob(int position, std::string_view bytes) {
    // A null pointer would bind NULL instead of an empty blob.
    static const char empty = 0;
    const char* data = bytes.empty() ? &empty : bytes.data();
    check(sqlite3_bind_blob(statement, position, data, static_cast<int>(bytes.size()), SQLITE_STATIC));
}

void SqliteStatement::bindInt(int position, int value) { check(sqlite3_bind_int(statement, position, value)); }

void SqliteStatement::bindDouble(int position, double value) { check(sqlite3_bind_double(statement, position, value)); }

bool SqliteStatement::step() {
    const int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    // Reset so a failed statement can run again; the message is taken before it.
    const SqliteError error(result & 0xff, sqlite3_errmsg(database), sqlite3_system_errno(database));
    sqlite3_reset(statement);
    throw error;
}

void SqliteStatement::reset() {
    // The result is ignored because it only repeats the failure of the last step, which step() has
    // already thrown.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

void SqliteStatement::run() {
    while (step()) {}
    reset();
}

bool SqliteStatement::isNull(int column) const { return sqlite3_column_type(statement, column) == SQLITE_NULL; }

int SqliteStatement::columnInt(int column) const {
    // SQLite itself keeps only the low 32 bits; a value beyond the int range reads as the nearest int.
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (sqlite3_column_type(statement, column) == SQLITE_FLOAT) {
        const double real = sqlite3_column_double(statement, column);
        // NaN passes through clamp unchanged, and converting it to int is undefined. Other reals
        // are clamped, then cut toward zero: 3e9 gives 2147483647 and 2.9 gives 2.
        if (std::isnan(real)) return 0;
        return static_cast<int>(std::clamp(real, lowest, highest));
    }
    // Read at 64 bits so the clamp sees the true value: 5000000000 becomes 2147483647, where the
    // low 32 bits alone would give 705032704. NULL reads as 0.
    const sqlite3_int64 whole = sqlite3_column_int64(statement, column);
    return static_cast<int>(
        std::clamp<sqlite3_int64>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double SqliteStatement::columnDouble(int column) const { return sqlite3_column_double(statement, column); }

std::string_view SqliteStatement::columnText(int column) const {
    // The text is fetched before its length, since fetching may convert the value and change the
    // byte count. The view points into SQLite's memory and ends with the next step, reset or
    // finalize.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string_view();
}

std::string_view SqliteStatement::columnBlob(int column) const {
    // SQLite returns null for an empty blob as well as for NULL, so both give an empty view;
    // isNull() tells them apart.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return bytes ? std::string_view(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                 : std::string_view();
}

// Must run directly after the failing call, because the next call on the same handle can replace
// the message.
void SqliteStatement::check(int resultCode) const {
    if (resultCode != SQLITE_OK)
        throw SqliteError(resultCode & 0xff, sqlite3_errmsg(database), sqlite3_system_errno(database));
}

}  // namespace fen
