#pragma once
// GameObject: a named node of a scene with a transform, ordered children and components.
//
// Activation: setActive sets the object's own flag; it is active in the hierarchy when it and every
// ancestor are. The lifecycle calls a change causes (awake, onEnable, onDisable) run synchronously,
// inside setActive, in hierarchy order, after every affected object's flag has been brought up to
// date. While its scene is being built (a scene load, an instantiation) the calls wait until the
// whole tree exists and its references are set.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace fen {

class Scene;

class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    // An object ends half-way into a cache line: the last bytes of its transform, which a position
    // read touches, then share one line with the head of the component made right after it.
    static void* operator new(std::size_t size) {
        return ObjectBlocks::allocateEndingAt(size, ObjectBlocks::lineSize / 2);
    }

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    std::string displayName() const override { return path(); }
    // The path from the scene root, as scene files and the console write it: "/Canvas/Hud/Health".
    std::string path() const;

    Transform& transform() { return xform; }
    const Transform& transform() const { return xform; }

    bool activeSelf() const { return selfActive; }
    bool activeInHierarchy() const { return hierarchyActive; }
    void setActive(bool active);

    GameObject* parent() const { return parentObject; }
    std::size_t childCount() const { return children.size(); }
    GameObject* child(std::size_t index) const { return index < children.size() ? children[index].get() : nullptr; }
    GameObject* findChild(std::string_view childName) const;
    // Appends a new child object (active, default transform).
    GameObject& createChild(std::string childName);
    // Moves this object under another object (nullptr: to its scene's root), keeping its world pose.
    void setParent(GameObject* newParent);
    std::size_t siblingIndex() const;

    Component& addComponent(std::unique_ptr<Component> component);
    template <class T>
    T& addComponent() {
        return static_cast<T&>(addComponent(std::make_unique<T>()));
    }
    template <class T>
    T* getComponent() const {
        for (const auto& c : parts)
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }
    // This object's component of type T or, else, the first one among its descendants.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !hierarchyActive) return nullptr;
        if (T* own = getComponent<T>()) return own;
        for (const auto& c : children)
            if (T* found = c->getComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return parts; }

    Scene* scene() const { return owningScene; }
    // Grows each time the object stops being active in the hierarchy; routines watch it.
    std::uint64_t deactivationCount() const { return deactivations; }

    // Visits this object and its descendants in hierarchy order (parents before children).
    template <class F>
    void forEachInHierarchy(F&& visit) {
        visit(*this);
        for (std::size_t i = 0; i < children.size(); ++i) children[i]->forEachInHierarchy(visit);
    }

private:
    friend class Scene;

    void collectActivationChanges(bool parentActive, std::vector<GameObject*>& changed);
    void adoptChild(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> releaseChild(GameObject& child);
    void enterScene(Scene* scene);

    bool selfActive = true;
    bool hierarchyActive = false;
    std::uint64_t deactivations = 0;
    GameObject* parentObject = nullptr;
    Scene* owningScene = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> parts;
    // Last: its hot end then sits next to the components made right after the object.
    Transform xform{*this};
};

}  // namespace fen
