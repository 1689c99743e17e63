#pragma once
// JsonFile: reads the JSON of a scene, prefab or library file for the loaders. Every problem becomes
// one SceneError naming the file (and the line where it can be found), never an exception: syntax
// errors, numbers out of the double range, and nesting deeper than `maxJsonDepth`, which is checked
// by a scan of the text before the JSON library recurses into it.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/SceneError.h"

namespace fen {

class JsonFile {
public:
    static constexpr int maxJsonDepth = 256;

    // Reads `file` into `out`; on a problem adds one error under the name `shown` and returns false.
    static bool read(const std::filesystem::path& file, const std::string& shown, nlohmann::json& out,
                     std::vector<SceneError>& errors);
    // The same for text already in memory.
    static bool parse(std::string_view text, const std::string& shown, nlohmann::json& out,
                      std::vector<SceneError>& errors);
};

}  // namespace fen
