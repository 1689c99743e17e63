#include "platform/scene/AssetLoader.h"

#include <fstream>
#include <map>

#include "platform/core/AssetTable.h"
#include "platform/core/Material.h"

namespace fen {

namespace {

std::map<std::string, AssetLoader::Maker>& makers() {
    static std::map<std::string, AssetLoader::Maker> table;
    return table;
}

Color colorFrom(const nlohmann::json& j) {
    if (!j.is_array() || j.size() != 4) throw std::runtime_error("a colour is [r, g, b, a]");
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
}

std::unique_ptr<Asset> makeMaterial(const nlohmann::json& entry) {
    auto material = std::make_unique<Material>(entry.at("name").get<std::string>());
    if (entry.contains("color")) material->color = colorFrom(entry["color"]);
    if (entry.contains("texture")) material->texture = entry["texture"].get<std::string>();
    return material;
}

}  // namespace

void AssetLoader::addKind(std::string kind, Maker maker) { makers()[std::move(kind)] = std::move(maker); }

std::vector<SceneError> AssetLoader::loadOnce(const std::filesystem::path& assetsFolder) {
    static std::map<std::filesystem::path, std::vector<SceneError>> loadedFolders;
    auto [slot, first] = loadedFolders.try_emplace(assetsFolder);
    std::vector<SceneError>& problems = slot->second;
    if (!first) return problems;
    makers().try_emplace("Material", makeMaterial);
    const auto file = assetsFolder / "assets.json";
    if (!std::filesystem::exists(file)) return problems;
    std::ifstream in(file);
    if (!in) return problems = {{file.string(), "", "", "cannot be read"}};
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        return problems = {{"assets/assets.json", "", "", e.what()}};
    }
    for (const auto& [kind, entries] : doc.items()) {
        auto maker = makers().find(kind);
        if (maker == makers().end()) {
            problems.push_back({"assets/assets.json", kind, "", "unknown asset kind"});
            continue;
        }
        for (const auto& entry : entries) {
            try {
                AssetTable::add(maker->second(entry));
            } catch (const std::exception& e) {
                problems.push_back({"assets/assets.json", kind, entry.value("name", "?"), e.what()});
            }
        }
    }
    return problems;
}

}  // namespace fen
