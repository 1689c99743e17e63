/*
 * Registers the engine's and the game's types, has the loader check all its files, and then audits
 * the ground, writing each result to the given stream and folding both into one exit status.
 */
#include "app/SceneCheck.h"

#include <ostream>

#include "app/GroundAudit.h"
#include "game/registry/GameTypes.h"
#include "platform/scene/EngineTypes.h"
#include "platform/scene/SceneLoader.h"

namespace fen {

int SceneCheck::run(const std::filesystem::path& assetsFolder, std::ostream& out) {
    registerEngineTypes();
    registerGameTypes();
    SceneLoader loader(assetsFolder);
    auto errors = loader.checkAll();
    for (const auto& error : errors) out << error.format() << '\n';
    out << (errors.empty() ? "scenes and prefabs: no errors"
                           : "scenes and prefabs: " + std::to_string(errors.size()) + " errors")
        << '\n';
    // The audit plays the gameplay scene, so it is run only once the files are known to load.
    if (!errors.empty()) return 1;
    auto offGround = GroundAudit::run();
    for (const auto& finding : offGround) out << finding.format() << '\n';
    out << (offGround.empty() ? "ground: everything stands on it"
                              : "ground: " + std::to_string(offGround.size()) + " objects off it")
        << '\n';
    return offGround.empty() ? 0 : 1;
}

}  // namespace fen
