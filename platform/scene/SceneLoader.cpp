/*
 * Builds a scene's object tree from JSON in two passes. The first, through buildObject, applySpec
 * and readComponents, creates objects and components, expands prefabs and queues component fields
 * as Pending. The second, resolve, reads the queued values and sets the fields, once the objects
 * that their paths name exist. Problems are collected as SceneErrors, and building goes on past a
 * bad part where it can. Assets must be loaded before resolve looks them up: build and checkAll
 * see to that, while buildFile leaves it to its caller.
 */
#include "platform/scene/SceneLoader.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/core/AssetTable.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/engine/Runtime.h"
#include "platform/scene/AssetLoader.h"
#include "platform/scene/JsonFile.h"

namespace fen {

using nlohmann::json;

// Tells where a piece of JSON was written, for error messages and for paths that start with "./".
// It is passed down unchanged until a prefab's content begins, which gets a context of its own.
struct SceneLoader::Context {
    std::string file;
    // The prefab copy that "./" paths start from; nullptr in a scene file.
    GameObject* root = nullptr;
};

// A component field whose value waits for the tree to be complete. The value, context and path are
// copies, but the component and its FieldInfo are plain pointers, so both must stay alive and in
// place until resolve has run.
struct SceneLoader::Pending {
    Component* component;
    const FieldInfo* field;
    json value;
    Context context;
    std::string objectPath;
};

namespace {

// Both limits bound the recursion of buildObject: the first counts prefabs inside prefabs, the
// second the levels of the object tree.
constexpr int maxPrefabDepth = 8;
constexpr int maxChildDepth = 64;

// Expects a file two levels below the assets folder. For /game/data/scenes/Town.json the base is
// /game/data and the result is assets/scenes/Town.json, whatever the folder is really called.
std::string relativePath(const std::filesystem::path& file) {
    auto assets = file.parent_path().parent_path();
    return "assets/" + std::filesystem::relative(file, assets).generic_string();
}

bool readJson(const std::filesystem::path& file, json& out, std::vector<SceneError>& errors) {
    return JsonFile::read(file, relativePath(file), out, errors);
}

// A prefab name is a file name in the prefab folder, never a path out of it.
std::string prefabNameProblem(const std::string& name) {
    constexpr std::size_t longest = 100;
    if (name.empty()) return "a prefab name must not be empty";
    if (name.size() > longest) return "a prefab name has at most " + std::to_string(longest) + " characters";
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != ' ')
            return "\"" + SceneError::clip(name) + "\" is not a prefab name (letters, digits, _, - and spaces)";
    return "";
}

// How many levels of children lie above an object made under `parent`; stops counting at the limit.
int levelBelow(const GameObject* parent, int limit) {
    int level = 0;
    // No parent gives 0, and a parent without a parent of its own gives 1. The result never goes
    // beyond limit + 1.
    for (const GameObject* up = parent; up && level <= limit; up = up->parent()) ++level;
    return level;
}

// Follows a path part by part from `from`, or from the scene's roots when that is null. A part is
// an object's name or #N, an index among the children or roots. Empty parts and "." are skipped,
// so "/Canvas//Hud" leads to the same place as "Canvas/Hud". An empty path gives back `from`, and
// a part that matches nothing gives nullptr.
GameObject* walk(GameObject* from, Scene& scene, std::string_view path) {
    GameObject* current = from;
    std::size_t pos = 0;
    while (pos < path.size()) {
        std::size_t end = path.find('/', pos);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(pos, end - pos);
        pos = end + 1;
        if (part.empty() || part == ".") continue;
        GameObject* next = nullptr;
        if (part.front() == '#') {
            std::size_t i = 0;
            auto [p, ec] = std::from_chars(part.data() + 1, part.data() + part.size(), i);
            // The number must fill the whole part: "#2" is index 2, while "#", "#-1" and "#2x"
            // lead nowhere.
            if (ec != std::errc() || p != part.data() + part.size()) return nullptr;
            next = current ? current->child(i) : scene.root(i);
        } else {
            next = current ? current->findChild(part) : scene.findRoot(part);
        }
        if (!next) return nullptr;
        current = next;
    }
    return current;
}

glm::vec3 vec3From(const json& j, const char* what) {
    // A single number fills all three parts, so "scale": 2 means (2, 2, 2).
    if (j.is_number()) return glm::vec3(j.get<float>());
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
        throw FieldError(std::string(what) + " must be [x, y, z]");
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

// Turns the JSON of one field into a Value of the field's declared type, or throws a FieldError
// that says what is wrong. It knows neither file nor field name; resolve adds those. References
// are looked up in the scene at once, so the tree must be complete before read is called.
class ValueReader {
public:
    ValueReader(Scene& scene, GameObject* root) : scene(scene), root(root) {}

    Value read(const json& j, const FieldType& type) const {
        switch (type.kind) {
            case FieldKind::Bool:
                if (!j.is_boolean()) wrong(type, j);
                return Value(j.get<bool>());
            case FieldKind::Int:
                // The JSON library keeps 3 and 3.0 apart, so 3.0 is refused here, while a Float
                // field takes both.
                if (!j.is_number_integer()) wrong(type, j);
                return Value(j.get<std::int64_t>());
            case FieldKind::Float:
                if (!j.is_number()) wrong(type, j);
                return Value(j.get<double>());
            case FieldKind::String:
                if (!j.is_string()) wrong(type, j);
                return Value(j.get<std::string>());
            case FieldKind::Enum:
                // A number or a name is passed on as it is; whether the enum has such a value is
                // not checked here.
                if (j.is_number_integer()) return Value(j.get<std::int64_t>());
                if (!j.is_string()) wrong(type, j);
                return Value(j.get<std::string>());
            case FieldKind::Vec2: return Value(glm::vec2(numbers(j, 2, type)[0], numbers(j, 2, type)[1]));
            case FieldKind::Vec3: {
                auto n = numbers(j, 3, type);
                return Value(glm::vec3(n[0], n[1], n[2]));
            }
            case FieldKind::Color: {
                auto n = numbers(j, 4, type);
                return Value(Color{n[0], n[1], n[2], n[3]});
            }
            case FieldKind::ObjectRef:
            case FieldKind::ComponentRef: return reference(j, type);
            case FieldKind::AssetRef: return asset(j, type);
            case FieldKind::Binding: return binding(j, type);
            case FieldKind::Array: {
                if (!j.is_array()) wrong(type, j);
                Value::Array items;
                for (std::size_t i = 0; i < j.size(); ++i) {
                    try {
                        items.push_back(read(j[i], *type.element));
                    } catch (const FieldError& e) {
                        // Each level of array puts its index in front, so a bad value in the first
                        // item of the third list reads "[2]: [0]: expected ...".
                        throw FieldError("[" + std::to_string(i) + "]: " + e.what());
                    }
                }
                return Value(std::move(items));
            }
        }
        wrong(type, j);
    }

private:
    [[noreturn]] static void wrong(const FieldType& type, const json& j) {
        // By default dump throws on invalid UTF-8, which would hide the real problem; the replace
        // handler writes a substitute character instead.
        throw FieldError("expected " + type.describe() + ", got " + std::string(j.type_name()) + " " +
                         SceneError::clip(j.dump(-1, ' ', false, json::error_handler_t::replace)));
    }

    // Returns exactly n floats or throws, so callers can index the result without checking its
    // size.
    static std::vector<float> numbers(const json& j, std::size_t n, const FieldType& type) {
        if (!j.is_array() || j.size() != n) wrong(type, j);
        std::vector<float> out;
        for (const auto& e : j) {
            if (!e.is_number()) wrong(type, j);
            out.push_back(e.get<float>());
        }
        return out;
    }

    // Finds what "path" or "path:Type" names: "/Canvas/Hud:Text" is the Text on Hud. Without a
    // type, a ComponentRef field looks for its own target type, and an ObjectRef field gets the
    // object itself. `shown` is the shortened path and is used in messages only; the lookup needs
    // the full one.
    Object* object(const std::string& path, const FieldType& type, const std::string& shown) const {
        std::string objectPart = path;
        std::string typePart;
        std::size_t colon = path.rfind(':');
        // Only a colon in the last part separates a type. In "/Door:Left/Handle" a slash follows
        // the colon, so it belongs to an object's name.
        if (colon != std::string::npos && path.find('/', colon) == std::string::npos) {
            objectPart = path.substr(0, colon);
            typePart = path.substr(colon + 1);
        }
        GameObject* found = nullptr;
        if (!objectPart.empty() && objectPart.front() == '/') {
            found = walk(nullptr, scene, std::string_view(objectPart).substr(1));
        } else if (objectPart == "." || objectPart.starts_with("./")) {
            if (!root) throw FieldError("\"" + shown + "\": a path starting with ./ needs a prefab");
            // Dropping the dot leaves "/Body" from "./Body", and walk skips the empty part before
            // the slash. From "." it leaves an empty path, which is the prefab copy itself.
            found = walk(root, scene, std::string_view(objectPart).substr(1));
        } else {
            throw FieldError("\"" + shown + "\" is not a path (start it with / or ./)");
        }
        if (!found) throw FieldError("no object at \"" + shown + "\"");
        std::string wanted = typePart;
        if (wanted.empty() && type.kind == FieldKind::ComponentRef) wanted = TypeNames::of(type.target);
        if (wanted.empty()) return found;
        const ComponentType* componentType = ComponentRegistry::find(wanted);
        if (!componentType)
            throw FieldError("unknown component type " + SceneError::clip(wanted) + " in \"" + shown + "\"");
        if (Component* component = componentType->findOn(*found)) return component;
        throw FieldError("no " + wanted + " on \"" + shown + "\"");
    }

    Value reference(const json& j, const FieldType& type) const {
        // null is a valid value and means no reference; it becomes an empty Value, not an error.
        if (j.is_null()) return Value();
        if (!j.is_string()) wrong(type, j);
        const std::string shown = SceneError::clip(j.get<std::string>());
        Object* target = object(j.get<std::string>(), type, shown);
        if (type.kind == FieldKind::ComponentRef && !dynamic_cast<Component*>(target))
            throw FieldError("\"" + shown + "\" is not a " + TypeNames::of(type.target));
        return Value(target);
    }

    Value asset(const json& j, const FieldType& type) const {
        if (j.is_null()) return Value();
        if (!j.is_string()) wrong(type, j);
        Asset* found = AssetTable::find(type.target, j.get<std::string>());
        if (!found)
            throw FieldError("no " + TypeNames::of(type.target) + " named \"" + SceneError::clip(j.get<std::string>()) +
                             "\"");
        return Value(static_cast<Object*>(found));
    }

    // Reads a call that is stored as data: an object, one of its components, a method and perhaps
    // an argument. The component and the method are looked up now, so a wrong name is reported at
    // load time and not when the call is made.
    Value binding(const json& j, const FieldType& type) const {
        if (!j.is_object() || !j.contains("target") || !j.contains("component") || !j.contains("method"))
            wrong(type, j);
        // Naming the unknown key makes a slip clear: "args" is reported as such, not as a missing
        // argument.
        for (const auto& [key, unused] : j.items())
            if (key != "target" && key != "component" && key != "method" && key != "arg")
                throw FieldError("unknown key \"" + SceneError::clip(key) + "\" in a call binding");
        // The target is read like an object field, so it follows the same path rules, "./"
        // included.
        FieldType objectType;
        objectType.kind = FieldKind::ObjectRef;
        Value target = reference(j["target"], objectType);
        if (!j["component"].is_string() || !j["method"].is_string())
            throw FieldError("a call binding names its component and method as strings");
        std::string componentName = j["component"].get<std::string>();
        std::string methodName = j["method"].get<std::string>();
        const ComponentType* componentType = ComponentRegistry::find(componentName);
        if (!componentType) throw FieldError("unknown component type " + SceneError::clip(componentName));
        auto* targetObject = static_cast<GameObject*>(target.asObject());
        if (!componentType->findOn(*targetObject))
            throw FieldError("no " + componentName + " on " + targetObject->path());
        const MethodInfo* method = componentType->findMethod(methodName);
        if (!method) throw FieldError(componentName + " has no operation " + SceneError::clip(methodName));
        Value argument;
        if (method->hasArgument) {
            if (!j.contains("arg")) throw FieldError(componentName + "." + methodName + " takes an argument");
            // The argument goes through read again with the type that the method declares, so it
            // is checked as strictly as a field.
            argument = read(j["arg"], method->argument);
        } else if (j.contains("arg")) {
            throw FieldError(componentName + "." + methodName + " takes no argument");
        }
        // Whatever takes this Value relies on the order target, component, method, argument. The
        // argument is an empty Value when the method has none.
        return Value(Value::Array{target, Value(componentName), Value(methodName), argument});
    }

    Scene& scene;
    GameObject* root;
};

}  // namespace

SceneLoader::SceneLoader(std::filesystem::path assetsFolder) : folder(std::move(assetsFolder)) {}

// loadOnce keeps its problems for the whole run, so with a broken asset library each build from
// this folder returns those same errors and leaves the scene untouched.
std::vector<SceneError> SceneLoader::build(Scene& scene, const std::string& sceneName) {
    std::vector<SceneError> errors = AssetLoader::loadOnce(folder);
    if (!errors.empty()) return errors;
    return buildFile(scene, folder / "scenes" / (sceneName + ".json"));
}

// A file that cannot be parsed or has no "objects" list leaves the scene as it was. After other
// errors the scene holds whatever could be built, so the caller must look at the returned list.
std::vector<SceneError> SceneLoader::buildFile(Scene& scene, const std::filesystem::path& file) {
    std::vector<SceneError> errors;
    json doc;
    if (!readJson(file, doc, errors)) return errors;
    Context context{relativePath(file), nullptr};
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        errors.push_back({context.file, "", "", "a scene file is { \"objects\": [ ... ] }"});
        return errors;
    }
    std::vector<Pending> pending;
    // Fields are resolved only after this loop, so an object can refer to another that stands
    // later in the file.
    for (const auto& spec : doc["objects"]) buildObject(spec, scene, nullptr, context, pending, errors, 0);
    resolve(pending, scene, errors);
    return errors;
}

// Returns a prefab's JSON, read on first use and then kept, or nullptr after adding an error.
// buildObject goes on using the pointer while nested prefabs are added, so `prefabs` must be a
// container that does not move its elements when it grows. A failure is not kept, so each use of a
// broken prefab is reported.
const json* SceneLoader::prefab(const std::string& name, std::vector<SceneError>& errors, const Context& from) {
    auto cached = prefabs.find(name);
    if (cached != prefabs.end()) return &cached->second;
    if (std::string problem = prefabNameProblem(name); !problem.empty()) {
        errors.push_back({from.file, "", "prefab", problem});
        return nullptr;
    }
    auto file = folder / "prefabs" / (name + ".json");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        errors.push_back({from.file, "", "prefab", "no prefab named \"" + name + "\""});
        return nullptr;
    }
    json doc;
    if (!readJson(file, doc, errors)) return nullptr;
    if (!doc.is_object()) {
        errors.push_back({relativePath(file), "", "", "a prefab file is one object { \"name\": ..., ... }"});
        return nullptr;
    }
    return &prefabs.emplace(name, std::move(doc)).first->second;
}

// Creates one object, as a root when `parent` is null, and fills it in through applySpec, which
// calls back here for the children. The checks that refuse an entry come before the object is
// created, so a nullptr result means that nothing was added to the scene. `prefabDepth` is the
// number of prefabs around this entry.
GameObject* SceneLoader::buildObject(const json& spec, Scene& scene, GameObject* parent, const Context& context,
                                     std::vector<Pending>& pending, std::vector<SceneError>& errors, int prefabDepth) {
    const std::string parentPath = parent ? parent->path() : "";
    if (!spec.is_object()) {
        errors.push_back({context.file, parentPath, "", "an object entry must be a JSON object"});
        return nullptr;
    }
    // Levels are counted in the finished tree, so those that come from prefabs count too: 64
    // levels pass and the 65th is refused.
    if (levelBelow(parent, maxChildDepth) >= maxChildDepth) {
        errors.push_back({context.file, parentPath, "children",
                          "objects nest more than " + std::to_string(maxChildDepth) + " levels deep"});
        return nullptr;
    }
    const bool isPrefab = spec.contains("prefab");
    const json* body = nullptr;
    std::string name;
    if (spec.contains("name") && !spec["name"].is_string()) {
        errors.push_back(
            {context.file, parentPath + "/?", "name", "expected string, got " + std::string(spec["name"].type_name())});
        return nullptr;
    }
    if (isPrefab) {
        if (!spec["prefab"].is_string()) {
            errors.push_back({context.file, parentPath, "prefab",
                              "expected a prefab name, got " + std::string(spec["prefab"].type_name())});
            return nullptr;
        }
        const std::string prefabName = spec["prefab"].get<std::string>();
        // The outermost prefab has depth 0, so eight may lie inside each other and the ninth is
        // refused. Without this a prefab that contains itself would expand until the child limit
        // stopped it.
        if (prefabDepth >= maxPrefabDepth) {
            errors.push_back({context.file, parentPath, "prefab", "prefabs nest too deep (one contains itself?)"});
            return nullptr;
        }
        body = prefab(prefabName, errors, context);
        if (!body) return nullptr;
        // The name is the entry's own, else the prefab's "name", else the prefab's file name. One
        // branch yields a temporary, so the reference is bound to a copy that lives until the end
        // of the block.
        const json& ownName = body->contains("name") ? (*body)["name"] : json(prefabName);
        if (!ownName.is_string()) {
            errors.push_back({relativePath(folder / "prefabs" / (prefabName + ".json")), "/?", "name",
                              "expected string, got " + std::string(ownName.type_name())});
            return nullptr;
        }
        name = spec.contains("name") ? spec["name"].get<std::string>() : ownName.get<std::string>();
    } else if (spec.contains("name")) {
        name = spec["name"].get<std::string>();
    } else {
        errors.push_back({context.file, parentPath + "/?", "name", "every object needs a name"});
        return nullptr;
    }
    GameObject& object = parent ? parent->createChild(name) : scene.createRoot(name);
    if (body) {
        // The prefab's own content first, with "./" paths starting at this copy; then the entry's.
        Context inner{relativePath(folder / "prefabs" / (spec["prefab"].get<std::string>() + ".json")), &object};
        // Only the prefab's content is one prefab deeper; what the entry itself adds below stays
        // at the entry's depth.
        applySpec(*body, object, inner, pending, errors, prefabDepth + 1);
    }
    // Coming second lets the entry win: with "layer": 3 in the prefab and "layer": 5 here, the
    // object ends up on layer 5. Components and children are not replaced but added to the
    // prefab's.
    applySpec(spec, object, context, pending, errors, prefabDepth);
    // Overrides come last because their paths must find objects and components that the two steps
    // above create.
    if (spec.contains("overrides")) {
        if (!isPrefab)
            errors.push_back({context.file, object.path(), "overrides", "only a prefab entry has overrides"});
        else
            applyOverrides(spec["overrides"], object, context, pending, errors);
    }
    return &object;
}

namespace {

// Reads one of an object's own keys; a value of the wrong kind is an error naming that key.
void readObjectKey(const std::string& key, const json& value, GameObject& object) {
    // Keys with no branch here, such as "name" or "children", pass without effect because other
    // steps handle them; applySpec has already refused the unknown ones.
    if (key == "tag") {
        if (!value.is_string()) throw FieldError("expected string, got " + std::string(value.type_name()));
        object.tag = value.get<std::string>();
    } else if (key == "layer") {
        // The range is checked at 64 bits, before get<int>() could cut 4294967296 down to a
        // valid-looking 0.
        if (!value.is_number_integer() || value.get<std::int64_t>() < 0 || value.get<std::int64_t>() > 31)
            throw FieldError("a layer is a whole number from 0 to 31");
        object.layer = value.get<int>();
    } else if (key == "active") {
        if (!value.is_boolean()) throw FieldError("expected bool, got " + std::string(value.type_name()));
        object.setActive(value.get<bool>());
    } else if (key == "position") {
        object.transform().setLocalPosition(vec3From(value, "position"));
    } else if (key == "rotation") {
        object.transform().setLocalEulerAngles(vec3From(value, "rotation"));
    } else if (key == "scale") {
        object.transform().setLocalScale(vec3From(value, "scale"));
    }
}

}  // namespace

// Applies a JSON body to an existing object: its own keys first, then components, then children.
// For a prefab entry it runs twice on the same object, with the prefab's body and then with the
// entry. A bad key is reported and the rest still applied.
void SceneLoader::applySpec(const json& spec, GameObject& object, const Context& context, std::vector<Pending>& pending,
                            std::vector<SceneError>& errors, int prefabDepth) {
    static const char* const known[] = {"name",     "prefab", "tag",        "layer",    "active",   "position",
                                        "rotation", "scale",  "components", "children", "overrides"};
    for (const auto& [key, value] : spec.items()) {
        // A new key must be listed in `known` as well as handled, or it is refused here.
        if (std::find(std::begin(known), std::end(known), key) == std::end(known)) {
            errors.push_back({context.file, object.path(), SceneError::clip(key), "unknown key"});
            continue;
        }
        try {
            readObjectKey(key, value, object);
        } catch (const std::exception& e) {
            errors.push_back({context.file, object.path(), key, e.what()});
        }
    }
    if (spec.contains("components")) readComponents(spec["components"], object, context, pending, errors);
    if (!spec.contains("children")) return;
    if (!spec["children"].is_array()) {
        errors.push_back({context.file, object.path(), "children", "must be a list"});
        return;
    }
    // Children get the same context, so "./" in a prefab's child still starts at the top of the
    // prefab copy and not at the child. The depth stays the same too, since plain children are not
    // nested prefabs.
    for (const auto& child : spec["children"])
        buildObject(child, *object.scene(), &object, context, pending, errors, prefabDepth);
}

// Creates the listed components at once but only queues their fields, whose values may name
// objects that do not exist yet. "enabled" needs no lookup and is set straight away. A bad entry
// or field is reported and skipped.
void SceneLoader::readComponents(const json& list, GameObject& object, const Context& context,
                                 std::vector<Pending>& pending, std::vector<SceneError>& errors) {
    if (!list.is_array()) {
        errors.push_back({context.file, object.path(), "components", "must be a list"});
        return;
    }
    for (const auto& entry : list) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            errors.push_back({context.file, object.path(), "type", "a component is { \"type\": NAME, ... }"});
            continue;
        }
        const std::string typeName = entry["type"].get<std::string>();
        const ComponentType* type = ComponentRegistry::find(typeName);
        if (!type) {
            const std::string shown = SceneError::clip(typeName);
            errors.push_back({context.file, object.path(), shown, "unknown component type \"" + shown + "\""});
            continue;
        }
        // The address of this component goes into `pending`, so the object must keep it in place
        // while more components are added.
        Component& component = object.addComponent(ComponentRegistry::create(*type));
        for (const auto& [key, value] : entry.items()) {
            if (key == "type") continue;
            if (key == "enabled") {
                if (value.is_boolean())
                    component.setEnabled(value.get<bool>());
                else
                    errors.push_back({context.file, object.path(), typeName + ".enabled", "expected bool"});
                continue;
            }
            // An unknown field name is caught now; whether the value fits the field's type shows
            // only in resolve.
            const FieldInfo* field = type->findField(key);
            if (!field) {
                errors.push_back(
                    {context.file, object.path(), typeName + "." + SceneError::clip(key), "unknown field"});
                continue;
            }
            pending.push_back({&component, field, value, context, object.path()});
        }
    }
}

// Changes components inside one placed prefab and leaves the kept prefab JSON as it is for other
// copies. In the key "Hud/HealthText:Text" the path starts at the prefab copy, and ":Text" with no
// path means the copy's top object.
void SceneLoader::applyOverrides(const json& overrides, GameObject& root, const Context& context,
                                 std::vector<Pending>& pending, std::vector<SceneError>& errors) {
    if (!overrides.is_object()) {
        errors.push_back({context.file, root.path(), "overrides", "must map \"path:Type\" to fields"});
        return;
    }
    for (const auto& [key, fields] : overrides.items()) {
        // The last colon separates the type, so an object's name in the path may contain one.
        std::size_t colon = key.rfind(':');
        if (colon == std::string::npos) {
            errors.push_back({context.file, root.path(), SceneError::clip(key), "an override key is \"path:Type\""});
            continue;
        }
        std::string typeName = key.substr(colon + 1);
        Scene& scene = *root.scene();
        GameObject* target = walk(&root, scene, key.substr(0, colon));
        const ComponentType* type = ComponentRegistry::find(typeName);
        Component* component = target && type ? type->findOn(*target) : nullptr;
        // A wrong path, an unknown type and an object without that component all end here with one
        // message.
        if (!component) {
            errors.push_back(
                {context.file, root.path(), SceneError::clip(key), "no such object and component in the prefab"});
            continue;
        }
        if (!fields.is_object()) {
            errors.push_back({context.file, target->path(), SceneError::clip(key), "must map fields to values"});
            continue;
        }
        for (const auto& [fieldName, value] : fields.items()) {
            if (fieldName == "enabled" && value.is_boolean()) {
                component->setEnabled(value.get<bool>());
                continue;
            }
            const FieldInfo* field = component->componentType()->findField(fieldName);
            if (!field) {
                errors.push_back(
                    {context.file, target->path(), typeName + "." + SceneError::clip(fieldName), "unknown field"});
                continue;
            }
            // This is queued after the prefab's own values, and resolve keeps the order, so the
            // override wins: a prefab's 2 is set first, then the entry's 5. The context is the
            // entry's, so "./" in the value does not mean the overridden prefab, and in a scene
            // file it is refused.
            pending.push_back({component, field, value, context, target->path()});
        }
    }
}

// Second pass: sets the fields in the order they were queued, so the last value for a field stays.
// Must run while the scene that the components belong to is alive.
void SceneLoader::resolve(const std::vector<Pending>& pending, Scene& scene, std::vector<SceneError>& errors) {
    for (const auto& p : pending) {
        std::string fieldName = p.component->typeName() + "." + p.field->name;
        try {
            ValueReader reader(scene, p.context.root);
            // When read throws, set is not called, and the field keeps the value it had.
            p.field->set(*p.component, reader.read(p.value, p.field->type));
        } catch (const std::exception& e) {
            errors.push_back({p.context.file, p.objectPath, fieldName, e.what()});
        }
    }
}

// Builds each scene of the build list and each prefab file in a scene that is thrown away, and
// returns the problems of all of them together. Prefabs are checked by themselves as well, so one
// that no scene uses is still covered. They are checked even when the asset library is broken.
std::vector<SceneError> SceneLoader::checkAll() {
    std::vector<SceneError> errors = AssetLoader::loadOnce(folder);
    // A scene is not built over a broken asset library (it would only repeat the library's errors).
    bool assetsLoaded = errors.empty();
    for (std::string_view name : Runtime::buildList) {
        if (!assetsLoaded) break;
        Scene scratch(Runtime::buildIndexOf(name), std::string(name));
        scratch.beginBuild();
        auto found = build(scratch, std::string(name));
        errors.insert(errors.end(), found.begin(), found.end());
    }
    std::error_code ec;
    // With the error code set, a missing prefabs folder means no turns of the loop and no error.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "prefabs", ec)) {
        if (entry.path().extension() != ".json") continue;
        Scene scratch(-1, "prefab check");
        scratch.beginBuild();
        std::vector<Pending> pending;
        // The double braces make an object with one key, the same entry that a scene would hold,
        // so the prefab passes through the usual name and depth checks.
        json spec = {{"prefab", entry.path().stem().string()}};
        buildObject(spec, scratch, nullptr, {relativePath(entry.path()), nullptr}, pending, errors, 0);
        // `pending` points into `scratch`, so it must be resolved before this turn of the loop
        // ends and the scene goes.
        resolve(pending, scratch, errors);
    }
    return errors;
}

}  // namespace fen
