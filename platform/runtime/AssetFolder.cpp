/*
 * The environment is read at each call, and a variable set to nothing counts as unset.
 */
#include "platform/runtime/AssetFolder.h"

#include <cstdlib>

namespace fen {

std::filesystem::path AssetFolder::path() {
    const char* overridden = std::getenv("FENHOLLOW_ASSETS");
    return overridden && *overridden ? std::filesystem::path(overridden) : std::filesystem::path(FENHOLLOW_ASSETS_DIR);
}

}  // namespace fen
