#pragma once
// ComponentRegistry: every component class, by name, with its reflected fields and operations.
// Types are added explicitly at start: registerEngineTypes() for the engine's, registerGameTypes()
// for the game's; the lookups find only what was added.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/core/TypeNames.h"

namespace fen {

class GameObject;

class ComponentType {
public:
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    // True for components of this class or a class derived from it.
    std::function<bool(const Component&)> isInstance;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    // Whether the class has its own update() / lateUpdate(); the frame calls only those that do.
    bool updates = true;
    bool lateUpdates = true;

    // The first component of this type (or a derived one) on the object, or nullptr.
    Component* findOn(const GameObject& object) const;
    const FieldInfo* findField(std::string_view fieldName) const;
    const MethodInfo* findMethod(std::string_view methodName) const;
};

class ComponentRegistry {
public:
    template <class T>
    static void add(const std::string& name) {
        auto type = std::make_unique<ComponentType>();
        type->name = name;
        type->type = typeid(T);
        type->create = [] { return std::make_unique<T>(); };
        type->isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        type->updates = !std::is_same_v<decltype(&T::update), void (Component::*)()>;
        type->lateUpdates = !std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>;
        Reflection<T> r(type->fields, type->methods);
        T::reflect(r);
        TypeNames::add(typeid(T), name);
        insert(std::move(type));
    }

    static const ComponentType* find(std::string_view name);
    static const ComponentType* find(std::type_index type);
    static std::vector<const ComponentType*> all();
    static std::unique_ptr<Component> create(const ComponentType& type);

private:
    static void insert(std::unique_ptr<ComponentType> type);
};

}  // namespace fen
