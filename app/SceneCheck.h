#pragma once
// SceneCheck: `fenhollow --check-scenes` loads every scene and prefab and prints every problem.

#include <filesystem>
#include <iosfwd>

namespace fen {

class SceneCheck {
public:
    // Returns 0 when every file loads, 1 otherwise.
    static int run(const std::filesystem::path& assetsFolder, std::ostream& out);
};

}  // namespace fen
