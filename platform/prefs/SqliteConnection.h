#pragma once
// SqliteConnection: one open database file, owned; closed by the destructor. SQL passed here is
// always fixed text of the engine: values travel only as bound parameters of a SqliteStatement.

#include <filesystem>

#include "platform/prefs/SqliteStatement.h"

struct sqlite3;

namespace fen {

class SqliteConnection {
public:
    // Opens (or creates) the file for reading and writing. Throws SqliteError.
    explicit SqliteConnection(const std::filesystem::path& file);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Runs fixed SQL that returns no rows the caller needs.
    void execute(const char* sql);
    SqliteStatement prepare(const char* sql);
    // While off, closing leaves the file as it is instead of folding the write-ahead log into it.
    void setCheckpointOnClose(bool checkpoint);
    // Replaces the whole content of `destination` with this database's, page by page through
    // SQLite's online backup, in one write of the destination: it holds the old content or the new,
    // never a mix. Throws SqliteError.
    void copyInto(SqliteConnection& destination);

private:
    sqlite3* database = nullptr;
};

}  // namespace fen
