/*
 * Keeps the object tree, its ownership and its active flags in step with the scene. A change of
 * activation or parent first settles the flags of the whole affected subtree, collecting the
 * objects that changed, and then has the scene sync their components, unless the scene is still
 * being built. Moving an object releases it from one owner and has another adopt it, a unique_ptr
 * carrying it between them.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Scene.h"

namespace fen {

GameObject::GameObject(std::string name) : name(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, then components, so nothing outlives what it hangs from.
    children.clear();
    parts.clear();
}

std::string GameObject::path() const {
    std::string p = "/" + name;
    // Ancestors are put in front one by one: "/Health", "/Hud/Health", "/Canvas/Hud/Health".
    for (const GameObject* up = parentObject; up; up = up->parentObject) p.insert(0, "/" + up->name);
    return p;
}

void GameObject::setActive(bool active) {
    if (selfActive == active) return;
    selfActive = active;
    if (!owningScene) return;
    std::vector<GameObject*> changed;
    // A root counts as having an active parent, so its own flag alone decides.
    collectActivationChanges(parentObject ? parentObject->hierarchyActive : true, changed);
    if (owningScene->isBuilding()) return;
    for (GameObject* o : changed) owningScene->syncComponents(*o);
}

void GameObject::collectActivationChanges(bool parentActive, std::vector<GameObject*>& changed) {
    bool now = selfActive && parentActive;
    // Descendants depend on this object only through hierarchyActive, so an unchanged value ends
    // the descent. A child that is itself switched off stays out of the list, with its subtree.
    if (now == hierarchyActive) return;
    hierarchyActive = now;
    if (!now) ++deactivations;
    changed.push_back(this);
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->collectActivationChanges(now, changed);
}

GameObject* GameObject::findChild(std::string_view childName) const {
    for (const auto& c : children)
        if (c->name == childName) return c.get();
    return nullptr;
}

GameObject& GameObject::createChild(std::string childName) {
    auto child = std::make_unique<GameObject>(std::move(childName));
    GameObject& created = *child;
    adoptChild(std::move(child));
    return created;
}

void GameObject::adoptChild(std::unique_ptr<GameObject> child) {
    child->parentObject = this;
    child->xform.placementChanged();
    child->enterScene(owningScene);
    // Taken before the move below leaves child null.
    GameObject& adopted = *child;
    children.push_back(std::move(child));
    std::vector<GameObject*> changed;
    // A new object starts inactive in the hierarchy, so under an active parent it is listed as
    // changed, and under an inactive one it is not.
    adopted.collectActivationChanges(hierarchyActive, changed);
    if (owningScene && !owningScene->isBuilding())
        for (GameObject* o : changed) owningScene->syncComponents(*o);
}

std::unique_ptr<GameObject> GameObject::releaseChild(GameObject& child) {
    auto it = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children.end()) return nullptr;
    auto released = std::move(*it);
    children.erase(it);
    // The scene pointer and hierarchyActive stay as they were, so a move between two active
    // parents in one scene registers and syncs nothing again.
    released->parentObject = nullptr;
    return released;
}

void GameObject::setParent(GameObject* newParent) {
    if (newParent == parentObject || !owningScene) return;
    // The world pose must be read while the old parent is still in place, and is written back once
    // the new one is.
    glm::vec3 worldPosition = xform.position();
    glm::quat worldRotation = xform.rotation();
    std::unique_ptr<GameObject> self =
        parentObject ? parentObject->releaseChild(*this) : owningScene->releaseRoot(*this);
    if (newParent)
        newParent->adoptChild(std::move(self));
    else
        owningScene->adoptRoot(std::move(self));
    xform.setPosition(worldPosition);
    xform.setRotation(worldRotation);
}

std::size_t GameObject::siblingIndex() const {
    if (!parentObject) {
        for (std::size_t i = 0; owningScene && i < owningScene->rootCount(); ++i)
            if (owningScene->root(i) == this) return i;
        return 0;
    }
    for (std::size_t i = 0; i < parentObject->children.size(); ++i)
        if (parentObject->children[i].get() == this) return i;
    return 0;
}

void GameObject::enterScene(Scene* scene) {
    if (owningScene == scene) return;
    owningScene = scene;
    for (const auto& c : parts)
        if (scene) scene->registerComponent(*c);
    for (const auto& c : children) c->enterScene(scene);
}

Component& GameObject::addComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.owner = this;
    added.placed = &xform;
    // typeid of the reference gives the component's actual class, not Component.
    if (!added.type) added.type = ComponentRegistry::find(typeid(added));
    parts.push_back(std::move(component));
    if (owningScene) {
        owningScene->registerComponent(added);
        if (!owningScene->isBuilding()) owningScene->syncComponents(*this);
    }
    return added;
}

}  // namespace fen
