// Fuzzing the scene and prefab loader: an input is a scene file and, after a line "----", the prefab
// "fuzz" that it may instance. Every input must load or give errors; nothing may crash, leak or
// reach undefined behaviour.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "game/registry/GameTypes.h"
#include "platform/core/Scene.h"
#include "platform/runtime/ScratchFolder.h"
#include "platform/scene/EngineTypes.h"
#include "platform/scene/SceneLoader.h"

namespace {

namespace fs = std::filesystem;

// A scratch assets folder with the project's library and prefabs, so the names in inputs resolve;
// removed when the fuzzer ends.
class FuzzAssets {
public:
    FuzzAssets() {
        fs::create_directories(folder() / "scenes");
        fs::create_directories(folder() / "prefabs");
        fs::create_directories(folder() / "library");
        for (const char* kind : {"library", "prefabs"})
            for (const auto& entry : fs::directory_iterator(fs::path(FENHOLLOW_ASSETS_DIR) / kind))
                fs::copy_file(entry.path(), folder() / kind / entry.path().filename(),
                              fs::copy_options::overwrite_existing);
    }

    const fs::path& folder() const { return scratch.path(); }

private:
    fen::ScratchFolder scratch;
};

void write(const fs::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

// The types are registered once, before the first input, as the game does at start.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fen::registerEngineTypes();
    fen::registerGameTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const FuzzAssets assets;
    const fs::path& folder = assets.folder();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find("\n----\n");
    write(folder / "scenes" / "Gameplay.json", input.substr(0, split));
    write(folder / "prefabs" / "fuzz.json", split == std::string_view::npos ? "{}" : input.substr(split + 6));
    fen::SceneLoader loader(folder);
    fen::Scene scene(1, "Gameplay");
    scene.beginBuild();
    loader.build(scene, "Gameplay");
    scene.endBuild();
    return 0;
}
