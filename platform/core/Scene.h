#pragma once
// Scene: the loaded scene's object tree and its components in scene order (the order they were
// created: hierarchy order for a scene file, then instantiations in turn). It delivers the lifecycle
// calls that activation, enabling and destruction cause, and holds objects marked for destruction
// until the end of the frame.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"

namespace fen {

class ComponentType;

class Scene {
public:
    Scene(int buildIndex, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Unloads: every object is destroyed (onDisable, onDestroy).
    ~Scene();

    int buildIndex() const { return index; }
    const std::string& name() const { return sceneName; }

    GameObject& createRoot(std::string objectName);
    std::size_t rootCount() const { return roots.size(); }
    GameObject* root(std::size_t i) const { return i < roots.size() ? roots[i].get() : nullptr; }
    GameObject* findRoot(std::string_view objectName) const;
    // "/A/B", "/A/#2/C": a path from the scene root by names or child indices.
    GameObject* findByPath(std::string_view path) const;

    // While building (scene load, instantiation) lifecycle calls wait; wake() then delivers them.
    void beginBuild() { ++building; }
    void endBuild() { --building; }
    bool isBuilding() const { return building > 0; }
    // Delivers awake/onEnable to every component under `object` that is due them, in hierarchy order.
    void wake(GameObject& object);
    void wakeAll();

    // Brings one object's components in line with its activation (awake, onEnable, onDisable).
    void syncComponents(GameObject& object);

    // Marks for destruction at the end of the frame once `dueTime` (scaled) is reached.
    void markForDestroy(Object& target, double dueTime);
    void destroyDue(double now);

    // What the frame's update and lateUpdate loops read for a component, side by side in one array
    // so that passing over one that is not live costs no visit to it. The flags mirror the
    // component's own, and `ready` is both at once (what nearly every entry is, tested in one go); a
    // removed component leaves a null, not live, entry until the end of the frame.
    struct Updating {
        Component* component = nullptr;
        bool live = false;
        bool started = false;
        bool ready = false;
    };
    // The components with their own update() / lateUpdate(), in scene order.
    const std::vector<Updating>& updaters() const { return updateList; }
    const std::vector<Updating>& lateUpdaters() const { return lateUpdateList; }
    // The frame has given the component its start() (or is about to).
    void markStarted(Component& component);
    // Components that became live and have not started yet; the frame starts them.
    std::vector<Ref<Component>> takePendingStarts() { return std::exchange(pendingStarts, {}); }
    void registerComponent(Component& component);
    void unregisterComponent(Component& component);

    // The first component of the type in hierarchy order (only live ones unless includeInactive).
    Component* findComponent(const ComponentType& type, bool includeInactive) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        for (const auto& r : roots) {
            if (found) break;
            r->forEachInHierarchy([&](GameObject& o) {
                if (found || (!includeInactive && !o.activeInHierarchy())) return;
                found = o.getComponent<T>();
            });
        }
        return found;
    }

private:
    friend class GameObject;

    void setLive(Component& component, bool live);
    void destroyObjectNow(GameObject& object);
    void destroyComponentNow(Component& component);
    std::unique_ptr<GameObject> releaseRoot(GameObject& object);
    void adoptRoot(std::unique_ptr<GameObject> object);
    void compact();

    struct PendingDestroy {
        Ref<Object> target;
        double due;
    };

    int index;
    std::string sceneName;
    int building = 0;
    bool unloading = false;
    bool holes = false;
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<Updating> updateList;
    std::vector<Updating> lateUpdateList;
    std::vector<Ref<Component>> pendingStarts;
    std::vector<PendingDestroy> pendingDestroys;
};

// Runs a call into a component, logging an exception that escapes it instead of letting it through.
template <class F>
void callSafely(Component& component, const char* what, F&& call);

}  // namespace fen

#include "platform/core/CallSafely.h"
