#pragma once
// AssetFolder: where the game's assets are read from: $FENHOLLOW_ASSETS when set, else the
// project's assets/ folder the build was made from.

#include <filesystem>

namespace fen {

class AssetFolder {
public:
    static std::filesystem::path path();
};

}  // namespace fen
