/*
 * Inserting into the set tells whether a line is new; repeats stay silent.
 */
#include "game/state/OnceLog.h"

#include "platform/runtime/Log.h"

namespace fen {

void OnceLog::warning(const std::string& line) {
    if (written.insert(line).second) Log::warning(line);
}

}  // namespace fen
