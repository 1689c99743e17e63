/*
 * Owns the tree of objects and walks it to deliver lifecycle calls. Activation changes, wake() and
 * the destruction of objects lead to syncComponents, which compares each component's flags with
 * what they should be and makes the calls that close the gap. Components also sit in two flat
 * update lists, whose entries copy the live and started flags and so are written together with
 * them. Outside of unloading, destruction takes two steps: markForDestroy queues a target, and
 * destroyDue carries it out and then closes the gaps left in the lists.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <charconv>

#include "platform/core/ComponentRegistry.h"

namespace fen {

Scene::Scene(int buildIndex, std::string name) : index(buildIndex), sceneName(std::move(name)) {}

Scene::~Scene() {
    // The loop looks at the roots afresh each turn, so a root that a lifecycle call adds during
    // unloading is destroyed as well.
    unloading = true;
    while (!roots.empty()) destroyObjectNow(*roots.back());
}

GameObject& Scene::createRoot(std::string objectName) {
    auto object = std::make_unique<GameObject>(std::move(objectName));
    GameObject& created = *object;
    adoptRoot(std::move(object));
    return created;
}

void Scene::adoptRoot(std::unique_ptr<GameObject> object) {
    object->parentObject = nullptr;
    object->enterScene(this);
    // Taken before the move below, which leaves `object` null.
    GameObject& adopted = *object;
    roots.push_back(std::move(object));
    std::vector<GameObject*> changed;
    adopted.collectActivationChanges(true, changed);
    // While building, the calls are left for wake(), so no component wakes inside a half-built
    // tree.
    if (!isBuilding())
        for (GameObject* o : changed) syncComponents(*o);
}

std::unique_ptr<GameObject> Scene::releaseRoot(GameObject& object) {
    // From the back: unloading releases the last root each time.
    auto it = std::find_if(roots.rbegin(), roots.rend(), [&](const auto& r) { return r.get() == &object; });
    if (it == roots.rend()) return nullptr;
    auto released = std::move(*it);
    // base() of a reverse iterator lies one element after the one it names, hence the step on: for
    // the last of three roots, next(it).base() is index 2.
    roots.erase(std::next(it).base());
    return released;
}

GameObject* Scene::findRoot(std::string_view objectName) const {
    for (const auto& r : roots)
        if (r->name == objectName) return r.get();
    return nullptr;
}

// Takes one part per turn and steps down a level. For "/A/#2", pos 1 gives "A", sought among the
// roots, then pos 3 gives "#2", the child at index 2; pos becomes 6, past the size of 5, and the
// loop ends.
GameObject* Scene::findByPath(std::string_view path) const {
    if (path.empty() || path.front() != '/') return nullptr;
    GameObject* current = nullptr;
    std::size_t pos = 1;
    while (pos <= path.size()) {
        std::size_t end = path.find('/', pos);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(pos, end - pos);
        // The loop runs while pos <= size so that a trailing slash still gives an empty part: "/",
        // "/A/" and "/A//B" all find nothing.
        if (part.empty()) return nullptr;
        GameObject* next = nullptr;
        if (part.front() == '#') {
            std::size_t i = 0;
            auto [ptr, ec] = std::from_chars(part.data() + 1, part.data() + part.size(), i);
            // The whole rest of the part must be digits, so "#" and "#2x" are refused. An object
            // whose name starts with '#' can be reached only by index.
            if (ec != std::errc() || ptr != part.data() + part.size()) return nullptr;
            next = current ? current->child(i) : root(i);
        } else {
            next = current ? current->findChild(part) : findRoot(part);
        }
        if (!next) return nullptr;
        current = next;
        pos = end + 1;
    }
    return current;
}

void Scene::wake(GameObject& object) {
    object.forEachInHierarchy([this](GameObject& o) {
        if (o.activeInHierarchy()) syncComponents(o);
    });
}

void Scene::wakeAll() {
    // By index, because an awake() may add roots and so invalidate iterators; the new roots are
    // then visited too.
    for (std::size_t i = 0; i < roots.size(); ++i) wake(*roots[i]);
}

void Scene::syncComponents(GameObject& object) {
    // A snapshot: a lifecycle call may add components to the object.
    std::vector<Component*> parts;
    parts.reserve(object.parts.size());
    for (const auto& c : object.parts) parts.push_back(c.get());
    for (Component* c : parts) {
        // Activation is read again for each component, as a call into an earlier one may have
        // changed it. A disabled component still gets awake(), as long as its object is active.
        if (object.activeInHierarchy() && !c->awoken) {
            // Set before the call, so that a sync nested inside awake() does not wake the
            // component twice; setLive comes before onEnable and onDisable for the same reason.
            c->awoken = true;
            callSafely(*c, "awake", [c] { c->awake(); });
        }
        bool shouldBeLive = object.activeInHierarchy() && c->enabledFlag;
        if (shouldBeLive && !c->live) {
            setLive(*c, true);
            // A component switched off and on again before its start is queued twice, and a queued
            // one may no longer be live when the list is taken.
            if (!c->started) pendingStarts.emplace_back(c);
            callSafely(*c, "onEnable", [c] { c->onEnable(); });
        } else if (!shouldBeLive && c->live) {
            setLive(*c, false);
            callSafely(*c, "onDisable", [c] { c->onDisable(); });
        }
    }
}

void Scene::markForDestroy(Object& target, double dueTime) {
    pendingDestroys.push_back({Ref<Object>(&target), dueTime});
}

void Scene::destroyDue(double now) {
    // Destruction may mark further objects (onDestroy); those wait for their own due time.
    std::vector<PendingDestroy> due;
    // Due entries are moved out before anything is destroyed, since the calls below may add to
    // pendingDestroys while it would be walked.
    std::erase_if(pendingDestroys, [&](const PendingDestroy& p) {
        if (!p.target) return true;
        if (p.due > now) return false;
        due.push_back(p);
        return true;
    });
    for (const auto& p : due) {
        Object* target = p.target.get();
        // Gone already if an earlier entry of this round destroyed it, as when an object was
        // marked twice or together with its parent.
        if (!target) continue;
        if (auto* object = dynamic_cast<GameObject*>(target))
            destroyObjectNow(*object);
        else if (auto* component = dynamic_cast<Component*>(target))
            destroyComponentNow(*component);
    }
    if (holes) compact();
}

void Scene::destroyObjectNow(GameObject& object) {
    std::vector<GameObject*> subtree;
    object.forEachInHierarchy([&](GameObject& o) { subtree.push_back(&o); });
    // The whole subtree turns inactive before the first call, so each onDisable already sees it
    // that way. Only objects that were active count a deactivation.
    for (GameObject* o : subtree) {
        if (o->hierarchyActive) ++o->deactivations;
        o->hierarchyActive = false;
    }
    for (GameObject* o : subtree) syncComponents(*o);
    // Runs after the last onDisable of the subtree. Components that never woke get no onDestroy.
    for (GameObject* o : subtree)
        for (const auto& c : o->parts)
            if (c->awoken) callSafely(*c, "onDestroy", [&c] { c->onDestroy(); });
    // The update lists hold plain pointers, so they must let go of the components before the
    // objects are freed below.
    for (GameObject* o : subtree)
        for (const auto& c : o->parts) unregisterComponent(*c);
    if (GameObject* parent = object.parent())
        parent->releaseChild(object);
    else
        releaseRoot(object);
}

void Scene::destroyComponentNow(Component& component) {
    GameObject& object = component.gameObject();
    if (component.live) {
        setLive(component, false);
        callSafely(component, "onDisable", [&] { component.onDisable(); });
    }
    if (component.awoken) callSafely(component, "onDestroy", [&] { component.onDestroy(); });
    unregisterComponent(component);
    // Frees the component, so `component` must not be touched after this.
    std::erase_if(object.parts, [&](const auto& c) { return c.get() == &component; });
}

void Scene::registerComponent(Component& component) {
    const ComponentType* type = component.componentType();
    Updating entry{&component, component.live, component.started, component.live && component.started};
    // Without type information nothing tells which updates the component has, so it goes into both
    // lists.
    if (!type || type->updates) {
        component.updateSlot = static_cast<std::uint32_t>(updateList.size());
        updateList.push_back(entry);
    }
    if (!type || type->lateUpdates) {
        component.lateUpdateSlot = static_cast<std::uint32_t>(lateUpdateList.size());
        lateUpdateList.push_back(entry);
    }
}

void Scene::unregisterComponent(Component& component) {
    auto delist = [this](std::vector<Updating>& list, std::uint32_t& slot) {
        if (slot >= list.size()) return;
        // Blanked rather than erased: the other components keep their slots, and a loop running
        // over the list is not disturbed, until compact().
        list[slot] = Updating{};
        slot = Component::noSlot;
        holes = true;
    };
    delist(updateList, component.updateSlot);
    delist(lateUpdateList, component.lateUpdateSlot);
}

void Scene::setLive(Component& component, bool live) {
    component.live = live;
    auto mirror = [&component](Updating& entry) {
        // `ready` must stay equal to live && started, so it is worked out again whenever either
        // changes.
        entry.live = component.live;
        entry.ready = component.live && component.started;
    };
    if (component.updateSlot < updateList.size()) mirror(updateList[component.updateSlot]);
    if (component.lateUpdateSlot < lateUpdateList.size()) mirror(lateUpdateList[component.lateUpdateSlot]);
}

void Scene::markStarted(Component& component) {
    component.started = true;
    auto mirror = [&component](Updating& entry) {
        entry.started = true;
        entry.ready = component.live;
    };
    if (component.updateSlot < updateList.size()) mirror(updateList[component.updateSlot]);
    if (component.lateUpdateSlot < lateUpdateList.size()) mirror(lateUpdateList[component.lateUpdateSlot]);
}

void Scene::compact() {
    auto removed = [](const Updating& u) { return u.component == nullptr; };
    std::erase_if(updateList, removed);
    // Erasing moves later entries down, so slots are rewritten: with A, a gap and C, the slot of C
    // goes from 2 to 1.
    for (std::uint32_t i = 0; i < updateList.size(); ++i) updateList[i].component->updateSlot = i;
    std::erase_if(lateUpdateList, removed);
    for (std::uint32_t i = 0; i < lateUpdateList.size(); ++i) lateUpdateList[i].component->lateUpdateSlot = i;
    holes = false;
}

Component* Scene::findComponent(const ComponentType& type, bool includeInactive) const {
    Component* found = nullptr;
    for (const auto& r : roots) {
        r->forEachInHierarchy([&](GameObject& o) {
            // The walk is not cut short after a match; the remaining visits just return. The
            // filter is the object's activation, not whether the component is enabled.
            if (found || (!includeInactive && !o.activeInHierarchy())) return;
            found = type.findOn(o);
        });
        if (found) break;
    }
    return found;
}

}  // namespace fen
