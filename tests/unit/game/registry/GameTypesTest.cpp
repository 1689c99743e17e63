#include "game/registry/GameTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/scene/EngineTypes.h"

namespace fen::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Component type name -> the first shipped file that names it.
using NamedTypes = std::map<std::string, std::string>;

void noteType(NamedTypes& named, const std::string& type, const std::string& file) { named.emplace(type, file); }

// The types a file names: its components' "type", its click bindings' "component" and the ":Type"
// of its prefab overrides' keys.
void collectTypes(const json& j, const std::string& file, NamedTypes& named) {
    if (j.is_array()) {
        for (const auto& item : j) collectTypes(item, file, named);
        return;
    }
    if (!j.is_object()) return;
    if (j.contains("components") && j["components"].is_array())
        for (const auto& component : j["components"])
            if (component.is_object() && component.contains("type")) noteType(named, component["type"], file);
    if (j.contains("component") && j["component"].is_string() && j.contains("method"))
        noteType(named, j["component"], file);
    if (j.contains("overrides") && j["overrides"].is_object())
        for (const auto& [key, fields] : j["overrides"].items())
            if (auto colon = key.rfind(':'); colon != std::string::npos) noteType(named, key.substr(colon + 1), file);
    for (const auto& [key, value] : j.items()) collectTypes(value, file, named);
}

NamedTypes typesNamedByShippedFiles() {
    NamedTypes named;
    const fs::path assets = FENHOLLOW_ASSETS_DIR;
    for (const char* kind : {"scenes", "prefabs"})
        for (const auto& entry : fs::directory_iterator(assets / kind))
            if (entry.path().extension() == ".json")
                collectTypes(json::parse(std::ifstream(entry.path())),
                             std::string(kind) + "/" + entry.path().filename().string(), named);
    return named;
}

// A game component left out of registerGameTypes() would fail every scene that uses it; this names it.
TEST(GameTypesTest, EveryComponentTypeAShippedSceneOrPrefabNamesIsRegistered) {
    registerEngineTypes();
    registerGameTypes();
    const NamedTypes named = typesNamedByShippedFiles();
    ASSERT_TRUE(named.count("GameplayHandlerScript") && named.count("MainMenuScript") && named.count("Canvas"))
        << "the walk over assets/scenes and assets/prefabs found the types of the gameplay and menu scenes";
    for (const auto& [type, file] : named)
        EXPECT_NE(ComponentRegistry::find(type), nullptr) << type << " (named in " << file << ") is not registered";
}

// The game session and the tools each register at start; a second call must keep the types the
// objects already made point at, not replace them.
TEST(GameTypesTest, RegisteringAgainKeepsEveryTypeAsItWas) {
    registerEngineTypes();
    registerGameTypes();
    const auto before = ComponentRegistry::all();
    registerEngineTypes();
    registerGameTypes();
    EXPECT_EQ(ComponentRegistry::all(), before);
    for (const ComponentType* type : before) EXPECT_EQ(ComponentRegistry::find(type->type), type) << type->name;
}

}  // namespace
}  // namespace fen::test
