#include "app/SceneCheck.h"

#include <ostream>

#include "platform/scene/SceneLoader.h"

namespace fen {

int SceneCheck::run(const std::filesystem::path& assetsFolder, std::ostream& out) {
    SceneLoader loader(assetsFolder);
    auto errors = loader.checkAll();
    for (const auto& error : errors) out << error.format() << '\n';
    out << (errors.empty() ? "scenes and prefabs: no errors" : "scenes and prefabs: " + std::to_string(errors.size()) + " errors")
        << '\n';
    return errors.empty() ? 0 : 1;
}

}  // namespace fen
