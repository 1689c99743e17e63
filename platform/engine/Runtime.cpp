#include "platform/engine/Runtime.h"

#include <string>
#include <unordered_map>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Invariant.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/input/Input.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

namespace fen {

namespace {

using CloneMap = std::unordered_map<const Object*, Object*>;

// How many entries ahead the update loops ask for a component's memory, in a list longer than the
// caches hold (below that the asking costs more than it saves); n itself means never.
std::size_t aheadFor(std::size_t n) {
    constexpr std::size_t cachedList = 32768;
    return n > cachedList ? 32 : n;
}

void cloneStructure(const GameObject& original, GameObject& copy, CloneMap& map) {
    map[&original] = &copy;
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.transform().setLocalPosition(original.transform().localPosition());
    copy.transform().setLocalRotation(original.transform().localRotation());
    copy.transform().setLocalScale(original.transform().localScale());
    copy.setActive(original.activeSelf());
    for (const auto& part : original.components()) {
        const ComponentType* type = part->componentType();
        if (!type) {
            Log::error("Cannot copy an unregistered component of " + original.path());
            continue;
        }
        Component& made = copy.addComponent(ComponentRegistry::create(*type));
        made.setEnabled(part->enabled());
        map[part.get()] = &made;
    }
    for (std::size_t i = 0; i < original.childCount(); ++i) {
        const GameObject& child = *original.child(i);
        cloneStructure(child, copy.createChild(child.name), map);
    }
}

// References into the copied tree point at the copies; references outside it stay as they are.
Value remap(const Value& v, const CloneMap& map) {
    if (v.isObject()) {
        auto it = map.find(v.asObject());
        return it != map.end() ? Value(it->second) : v;
    }
    if (v.isArray()) {
        Value::Array items;
        for (const auto& e : v.asArray()) items.push_back(remap(e, map));
        return Value(std::move(items));
    }
    return v;
}

void copyFields(const CloneMap& map) {
    for (const auto& [from, to] : map) {
        const auto* source = dynamic_cast<const Component*>(from);
        if (!source) continue;
        auto* target = static_cast<Component*>(to);
        for (const auto& field : source->componentType()->fields) {
            if (field.isStatic || field.readOnly) continue;
            try {
                field.set(*target, remap(field.get(*source), map));
            } catch (const std::exception& e) {
                Log::error("Copying " + source->displayName() + "." + field.name + ": " + e.what());
            }
        }
    }
}

}  // namespace

int Runtime::buildIndexOf(std::string_view name) {
    for (std::size_t i = 0; i < buildList.size(); ++i)
        if (buildList[i] == name) return static_cast<int>(i);
    return -1;
}

Runtime::Runtime(SceneBuilder sceneBuilder) : builder(std::move(sceneBuilder)) {
    active = this;
    makeCurrent(this);
}

Runtime::~Runtime() {
    calls.clear();
    routineRunner.clear();
    scene.reset();
    if (commitStep) commitStep();
    if (active == this) active = nullptr;
    if (isCurrent(this)) makeCurrent(nullptr);
}

Runtime& Runtime::current() {
    if (!active) throw std::logic_error("no engine runtime is running");
    return *active;
}

void Runtime::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList.size())) {
        Log::error("No scene with build index " + std::to_string(buildIndex));
        return;
    }
    pendingLoad = buildIndex;
}

void Runtime::loadScene(std::string_view name) {
    int index = buildIndexOf(name);
    if (index < 0) {
        Log::error("No scene named " + std::string(name));
        return;
    }
    pendingLoad = index;
}

void Runtime::frame(float seconds) {
    Time::beginFrame(seconds);
    Clock::advance(seconds);
    Input::beginFrame();
    applySceneLoad();
    calls.admitScheduled();
    if (!scene) return;
    runStarts();
    if (navigationStep) navigationStep();
    if (physicsStep) physicsStep();
    runUpdates();
    calls.runDue(Time::time());
    routineRunner.resumeDue();
    if (settleStep) settleStep();
    runLateUpdates();
    if (renderStep) renderStep();
    if (scene) scene->destroyDue(Time::time());
    if (commitStep) commitStep();
}

void Runtime::applySceneLoad() {
    if (!pendingLoad) return;
    int index = *pendingLoad;
    pendingLoad.reset();
    calls.clear();
    routineRunner.clear();
    scene.reset();
    // Whatever the old scene scheduled while it was torn down goes with it.
    calls.clear();
    routineRunner.clear();
    if (commitStep) commitStep();
    RenderSettings::reset();
    auto next = std::make_unique<Scene>(index, std::string(buildList[index]));
    next->beginBuild();
    builder(*next);
    next->endBuild();
    scene = std::move(next);
    scene->wakeAll();
}

void Runtime::runStarts() {
    for (const auto& pending : scene->takePendingStarts()) {
        Component* c = pending.get();
        if (!c || !c->isLive() || c->hasStarted()) continue;
        scene->markStarted(*c);
        callSafely(*c, "start", [c] { c->start(); });
    }
}

// The lists may grow during the calls (components added); what was added waits for the next frame.
// The list names the components long before the loop reaches them, so in a scene too large for the
// caches their memory is asked for a few entries ahead instead of waited for one by one.
void Runtime::runUpdates() {
    const auto& ordered = scene->updaters();
    for (std::size_t i = 0, n = ordered.size(), ahead = aheadFor(n); i < n; ++i) {
        if (i + ahead < n) __builtin_prefetch(ordered[i + ahead].component);
        // A copy: the calls may grow the list under it.
        Scene::Updating entry = ordered[i];
        Component* c = entry.component;
        if (!entry.ready) {
            if (!entry.live) continue;
            // Live since the start step (activated mid-frame): its start() comes first.
            scene->markStarted(*c);
            callSafely(*c, "start", [c] { c->start(); });
            if (!c->isLive()) continue;
        }
        callSafely(*c, "update", [c] { c->update(); });
    }
}

void Runtime::runLateUpdates() {
    const auto& ordered = scene->lateUpdaters();
    for (std::size_t i = 0, n = ordered.size(), ahead = aheadFor(n); i < n; ++i) {
        if (i + ahead < n) __builtin_prefetch(ordered[i + ahead].component);
        if (!ordered[i].ready) continue;
        Component* c = ordered[i].component;
        callSafely(*c, "lateUpdate", [c] { c->lateUpdate(); });
    }
}

void Runtime::schedule(Component& target, std::string_view method, float delay) {
    const ComponentType* type = target.componentType();
    const MethodInfo* info = type ? type->findMethod(method) : nullptr;
    if (!info || info->hasArgument) {
        Log::error("Trying to invoke method " + target.typeName() + "." + std::string(method) +
                   " which does not exist or takes an argument");
        return;
    }
    calls.schedule(target, *info, Time::time() + delay);
}

GameObject& Runtime::instantiate(const GameObject& original, GameObject* parent) {
    // Only components call it, and components live in the loaded scene.
    FEN_INVARIANT(scene, "instantiate with no scene loaded");
    Scene& into = *scene;
    into.beginBuild();
    GameObject& copy = parent ? parent->createChild(original.name) : into.createRoot(original.name);
    CloneMap map;
    cloneStructure(original, copy, map);
    copyFields(map);
    into.endBuild();
    into.wake(copy);
    return copy;
}

void Runtime::destroy(Object& target, float delay) {
    if (scene) scene->markForDestroy(target, Time::time() + delay);
}

}  // namespace fen
