#include "platform/prefs/SqliteError.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace fen {

bool SqliteError::isDamage() const { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT; }

std::string SqliteError::cause() const {
    // A full disk often reaches SQLite as an I/O error; the system's number tells it apart.
    if (code == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT) return "the disk is full";
    if (code == SQLITE_READONLY || systemError == EROFS || systemError == EACCES || systemError == EPERM)
        return "the folder is read-only";
    if (systemError != 0) return std::string(what()) + " (" + std::strerror(systemError) + ")";
    return what();
}

}  // namespace fen
