/*
 * Turns the library's JSON files into assets: loadOnce collects the files, loadFile goes through
 * their kinds and entries, and the maker registered for a kind builds the asset that is put into
 * AssetTable. The makers and each folder's problems are static and last for the whole run, so a
 * kind must be added before the first loadOnce of a folder that uses it. A bad file, kind or entry
 * becomes a SceneError and loading goes on with the next.
 */
#include "platform/scene/AssetLoader.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/AssetTable.h"
#include "platform/core/Material.h"
#include "platform/scene/JsonFile.h"

namespace fen {

namespace {

// The table is made on first use, so addKind works even when it is called during static
// initialisation.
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

// A clip must have a sound of its own: a synthesiser recipe, or a file that is there.
std::unique_ptr<Asset> makeClip(const nlohmann::json& entry, const std::filesystem::path& soundsFolder) {
    auto clip = std::make_unique<AudioClip>(entry.at("name").get<std::string>());
    clip->synth = entry.value("synth", std::string());
    clip->file = entry.value("file", std::string());
    clip->length = entry.value("length", 1.0f);
    clip->music = entry.value("music", false);
    // A file goes before a recipe: when a clip names both, only the file is checked.
    if (!clip->file.empty()) {
        if (!std::filesystem::is_regular_file(soundsFolder / clip->file))
            throw std::runtime_error("no sound: assets/sounds/" + clip->file + " is missing");
    } else if (clip->synth.empty()) {
        throw std::runtime_error("no sound: the clip names neither a synth recipe nor a file");
    } else if (!SoundSynth::has(clip->synth)) {
        throw std::runtime_error("no sound: no synth recipe \"" + clip->synth + "\"");
    }
    return clip;
}

}  // namespace

// Registering a kind again replaces its maker.
void AssetLoader::addKind(std::string kind, Maker maker) { makers()[std::move(kind)] = std::move(maker); }

namespace {

void loadFile(const std::filesystem::path& file, std::vector<SceneError>& problems) {
    const std::string shown = "assets/library/" + file.filename().string();
    nlohmann::json doc;
    if (!JsonFile::read(file, shown, doc, problems)) return;
    if (!doc.is_object()) {
        problems.push_back({shown, "", "", "a library file is { \"Kind\": [ ENTRY, ... ] }"});
        return;
    }
    for (const auto& [kind, entries] : doc.items()) {
        auto maker = makers().find(kind);
        if (maker == makers().end()) {
            problems.push_back({shown, SceneError::clip(kind), "", "unknown asset kind"});
            continue;
        }
        if (!entries.is_array()) {
            problems.push_back({shown, kind, "", "must be a list of entries"});
            continue;
        }
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const nlohmann::json& entry = entries[i];
            const std::string where = "[" + std::to_string(i) + "]";
            if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
                problems.push_back({shown, kind, where, "an entry is an object with a \"name\" string"});
                continue;
            }
            // Caught for each entry, so one that its maker refuses does not stop those after it.
            try {
                AssetTable::add(maker->second(entry));
            } catch (const std::exception& e) {
                problems.push_back({shown, kind, SceneError::clip(entry["name"].get<std::string>()), e.what()});
            }
        }
    }
}

}  // namespace

std::vector<SceneError> AssetLoader::loadOnce(const std::filesystem::path& assetsFolder) {
    // Later calls for the same path return the first call's problems and read nothing again, even
    // if the files have changed.
    static std::map<std::filesystem::path, std::vector<SceneError>> loadedFolders;
    auto [slot, first] = loadedFolders.try_emplace(assetsFolder);
    std::vector<SceneError>& problems = slot->second;
    if (!first) return problems;
    // try_emplace keeps a Material maker that was registered earlier. The AudioClip maker is
    // always set anew, because it holds the sounds folder of the assets being loaded.
    makers().try_emplace("Material", makeMaterial);
    makers()["AudioClip"] = [sounds = assetsFolder / "sounds"](const nlohmann::json& entry) {
        return makeClip(entry, sounds);
    };
    // With an error code, a missing library folder gives an empty loop instead of an exception.
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(assetsFolder / "library", ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // A directory is listed in no fixed order; sorting makes the load order and the order of the
    // problems repeatable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) loadFile(file, problems);
    return problems;
}

}  // namespace fen
