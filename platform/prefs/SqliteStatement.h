#pragma once
// SqliteStatement: one prepared statement, owned. Values are bound by position and copied by SQLite
// only when they must outlive the step, so bound views must stay alive until step() returns.

#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace fen {

class SqliteStatement {
public:
    // An empty statement, to be replaced by a prepared one.
    SqliteStatement() = default;
    SqliteStatement(sqlite3* database, const char* sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    void bindText(int position, std::string_view text);
    void bindBlob(int position, std::string_view bytes);
    void bindInt(int position, int value);
    void bindDouble(int position, double value);

    // Runs one step; true while a row is ready. Throws SqliteError on failure.
    bool step();
    // Makes the statement ready to run again and drops its bindings.
    void reset();
    // Runs the statement to its end, then resets it.
    void run();

    bool isNull(int column) const;
    // A whole number; one beyond the int range (or a real) reads as the nearest int.
    int columnInt(int column) const;
    double columnDouble(int column) const;
    std::string_view columnText(int column) const;
    std::string_view columnBlob(int column) const;

private:
    void check(int resultCode) const;

    sqlite3* database = nullptr;
    sqlite3_stmt* statement = nullptr;
};

}  // namespace fen
