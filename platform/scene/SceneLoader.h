#pragma once
// SceneLoader: builds scenes from assets/scenes/<Name>.json and prefabs from assets/prefabs/<name>.json.
//
// A scene file is { "objects": [ OBJECT, ... ] }. An OBJECT has "name", and optionally "tag",
// "layer", "active", "position", "rotation" (Euler degrees), "scale" (vector or number),
// "components": [ { "type": "Text", "enabled": true, "<field>": VALUE, ... } ] and "children".
// { "prefab": "Rabbit", ... } instead makes a copy of the prefab; the entry may rename and place it,
// add "children", and set fields under "overrides": { "<path>:<Type>": { "<field>": VALUE } }, where
// the path is relative to the prefab's root ("" for the root itself, "#0/Jaw" below it).
//
// VALUEs: numbers, strings, booleans; enums by name or number; vectors and colours as arrays;
// references as paths — "/Canvas/Hud/Health" from the scene root, "./#0" from the prefab's root,
// with ":Type" for a component (else the field's type on that object); assets by name; click
// bindings as { "target": PATH, "component": TYPE, "method": NAME, "arg": VALUE }; arrays of these.
// References are resolved after the whole tree exists. Any unknown type, field, reference or a
// value of the wrong kind is an error naming the file, the object path and the field.

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/scene/SceneError.h"

namespace fen {

class Scene;
class GameObject;

class SceneLoader {
public:
    explicit SceneLoader(std::filesystem::path assetsFolder);

    // Builds the named scene's objects into `scene`; returns every problem found (empty: loaded).
    std::vector<SceneError> build(Scene& scene, const std::string& sceneName);
    // Loads every scene and every prefab in a scratch scene; returns every problem found.
    std::vector<SceneError> checkAll();

    const std::filesystem::path& assetsFolder() const { return folder; }

private:
    struct Context;
    struct Pending;

    const nlohmann::json* prefab(const std::string& name, std::vector<SceneError>& errors, const Context& from);
    GameObject* buildObject(const nlohmann::json& spec, Scene& scene, GameObject* parent, const Context& context,
                            std::vector<Pending>& pending, std::vector<SceneError>& errors, int prefabDepth);
    void applySpec(const nlohmann::json& spec, GameObject& object, const Context& context,
                   std::vector<Pending>& pending, std::vector<SceneError>& errors, int prefabDepth);
    void applyOverrides(const nlohmann::json& overrides, GameObject& root, const Context& context,
                        std::vector<Pending>& pending, std::vector<SceneError>& errors);
    void readComponents(const nlohmann::json& list, GameObject& object, const Context& context,
                        std::vector<Pending>& pending, std::vector<SceneError>& errors);
    void resolve(const std::vector<Pending>& pending, Scene& scene, std::vector<SceneError>& errors);
    std::vector<SceneError> buildFile(Scene& scene, const std::filesystem::path& file);

    std::filesystem::path folder;
    std::map<std::string, nlohmann::json> prefabs;
};

}  // namespace fen
