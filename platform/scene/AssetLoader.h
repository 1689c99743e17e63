#pragma once
// AssetLoader: reads every assets/library/*.json into the asset table. A file lists assets by kind:
//   { "Material": [ { "name": "SkyDay", "color": [0.5, 0.7, 1, 1], "texture": "sky_day" } ],
//     "AudioClip": [ ... ] }
// Each kind is built by a maker registered for it, so later engine pieces add their own kinds.

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/scene/SceneError.h"

namespace fen {

class AssetLoader {
public:
    // Builds one asset of a kind from its JSON entry; throws std::runtime_error on bad data.
    using Maker = std::function<std::unique_ptr<Asset>(const nlohmann::json& entry)>;
    static void addKind(std::string kind, Maker maker);

    // Loads the folder's asset files into the asset table (once per folder and run); returns the
    // problems found.
    static std::vector<SceneError> loadOnce(const std::filesystem::path& assetsFolder);
};

}  // namespace fen
