#include "platform/prefs/SqliteError.h"

#include <sqlite3.h>

namespace fen {

bool SqliteError::isDamage() const
{
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

}  // namespace fen
