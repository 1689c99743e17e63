#pragma once
// ModelFile: skinned models in glTF files (.gltf with its buffers embedded or beside it, or .glb).
// glTF's frame is right-handed and ours is left-handed with the same up and forward, so X is
// mirrored (and triangle winding reversed) on the way in and out; an artist's file exported with
// +Y up facing +Z loads as drawn. A file holds one skin; its clips carry in their extras
// "groundSpeed" (metres per second at which the feet stay still) and "loop"; leg joints carry
// "bendMin" and "bendMax" (degrees about their X axis).

#include <filesystem>
#include <optional>
#include <string>

#include "platform/anim/SkinnedModel.h"

namespace fen {

class ModelFile {
public:
    // The model in the file, or nothing with `error` saying what is wrong (file and part named).
    static std::optional<SkinnedModel> load(const std::filesystem::path& file, std::string& error);
    // Writes the model as a .gltf with an embedded buffer; false with `error` when it cannot.
    static bool save(const SkinnedModel& model, const std::filesystem::path& file, std::string& error);
};

}  // namespace fen
