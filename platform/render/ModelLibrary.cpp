/*
 * Turns a mesh name into a model and uploads its parts once, keeping the result under the name
 * exactly as given.
 */
#include "platform/render/ModelLibrary.h"

#include <cctype>

#include "platform/render/EffectModels.h"
#include "platform/render/PropModels.h"

namespace fen {

namespace {

std::optional<Model> known(const std::string& name) {
    // Effects are asked first, so they win over a prop of the same name.
    if (auto effect = EffectModels::build(name)) return effect;
    return PropModels::build(name);
}

}  // namespace

Model ModelLibrary::build(std::string_view meshName) {
    std::string name;
    for (char c : meshName) name.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    // The full name is tried before trimming, so a name that really ends in a digit can match.
    // Otherwise "Tree_12" is cut to "tree".
    if (auto m = known(name)) return *m;
    while (!name.empty() &&
           (std::isdigit(static_cast<unsigned char>(name.back())) || name.back() == ' ' || name.back() == '_'))
        name.pop_back();
    if (auto m = known(name)) return *m;
    // Dereferenced unchecked, so PropModels must keep a "cube".
    return *PropModels::build("cube");
}

const GpuModel& ModelLibrary::get(const std::string& meshName) {
    auto it = models.find(meshName);
    if (it != models.end()) return *it->second;
    Model model = build(meshName);
    auto gpu = std::make_unique<GpuModel>();
    gpu->defaultColor = model.defaultColor;
    gpu->bounds = model.bounds();
    for (const auto& part : model.parts)
        gpu->parts.push_back({part.role, part.pivot, std::make_unique<GpuMesh>(part.mesh)});
    // Models sit behind pointers, so returned references survive growth of the map.
    return *models.emplace(meshName, std::move(gpu)).first->second;
}

}  // namespace fen
