#pragma once
// SceneCheck: `fenhollow --check-scenes` loads every scene and prefab and prints every problem, then
// whether everything the levels and environments place stands on the ground (GroundAudit).

#include <filesystem>
#include <iosfwd>

namespace fen {

class SceneCheck {
public:
    // Returns 0 when every file loads and everything stands on the ground, 1 otherwise.
    static int run(const std::filesystem::path& assetsFolder, std::ostream& out);
};

}  // namespace fen
