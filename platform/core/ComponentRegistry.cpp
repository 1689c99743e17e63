/*
 * Keeps the registered component types, found by name or by C++ type. The name table owns them and
 * the type table only points at the same objects, so both lookups return one shared description.
 */
#include "platform/core/ComponentRegistry.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "platform/core/GameObject.h"

namespace fen {

namespace {

struct Tables {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

Tables& tables() {
    static Tables t;
    return t;
}

}  // namespace

// With several matching components, the first in the object's order is returned.
Component* ComponentType::findOn(const GameObject& object) const {
    for (const auto& c : object.components())
        if (isInstance(*c)) return c.get();
    return nullptr;
}

const FieldInfo* ComponentType::findField(std::string_view fieldName) const {
    for (const auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const MethodInfo* ComponentType::findMethod(std::string_view methodName) const {
    for (const auto& m : methods)
        if (m.name == methodName) return &m;
    return nullptr;
}

void ComponentRegistry::insert(std::unique_ptr<ComponentType> type) {
    Tables& t = tables();
    // Filled first, because the move on the next line leaves `type` empty; the object itself stays
    // where it is.
    t.byType[type->type] = type.get();
    t.byName[type->name] = std::move(type);
}

const ComponentType* ComponentRegistry::find(std::string_view name) {
    auto it = tables().byName.find(name);
    return it != tables().byName.end() ? it->second.get() : nullptr;
}

const ComponentType* ComponentRegistry::find(std::type_index type) {
    auto it = tables().byType.find(type);
    return it != tables().byType.end() ? it->second : nullptr;
}

// Comes out in name order, whatever the order of registration.
std::vector<const ComponentType*> ComponentRegistry::all() {
    std::vector<const ComponentType*> types;
    for (const auto& [name, type] : tables().byName) types.push_back(type.get());
    return types;
}

std::unique_ptr<Component> ComponentRegistry::create(const ComponentType& type) {
    auto component = type.create();
    // The component points back at its registered type, which must therefore outlive it; without
    // this link `typeName` would answer "Component".
    component->type = &type;
    return component;
}

}  // namespace fen
