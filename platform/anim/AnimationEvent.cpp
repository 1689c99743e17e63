#include "platform/anim/AnimationEvent.h"

#include <algorithm>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/runtime/CallSafely.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

namespace fen {

void AnimationEvent::setParameter(std::string parameter) {
    watched = std::move(parameter);
    flag = nullptr;
}

void AnimationEvent::update() {
    const bool* on = watchedFlag();
    if (!on || !*on || !animator->isLive()) {
        running = false;
        return;
    }
    if (!running) {
        running = true;
        untilNext = firstDelay;
    }
    untilNext -= Time::deltaTime();
    if (untilNext > 0.0f) return;
    untilNext = interval > 0.0f ? std::max(untilNext + interval, 0.0f) : std::numeric_limits<float>::infinity();
    fire();
}

void AnimationEvent::onDisable() { running = false; }

const bool* AnimationEvent::watchedFlag() {
    if (flag && animator) return flag;
    animator = gameObject().getComponent<Animator>();
    flag = animator ? animator->findBool(watched) : nullptr;
    if (!animator) report("no Animator on the object");
    return flag;
}

void AnimationEvent::fire() {
    const ComponentType* wanted = ComponentRegistry::find(component);
    if (!wanted) return report("no component type named " + component);
    std::vector<Component*> parts;
    for (const auto& c : gameObject().components()) parts.push_back(c.get());
    for (Component* c : parts) {
        if (!wanted->isInstance(*c)) continue;
        const ComponentType* own = c->componentType();
        const MethodInfo* method = own ? own->findMethod(operation) : nullptr;
        if (!method) method = wanted->findMethod(operation);
        if (!method || method->hasArgument) return report(component + " has no operation " + operation + " without an argument");
        callSafely(*c, operation.c_str(), [c, method] { method->call(*c, Value()); });
        return;
    }
    report("no " + component + " on the object");
}

void AnimationEvent::report(const std::string& problem) {
    if (reported) return;
    reported = true;
    Log::error("AnimationEvent on " + gameObject().path() + ": " + problem);
}

void AnimationEvent::reflect(Reflection<AnimationEvent>& r) {
    r.property<std::string>(
         "parameter", [](const AnimationEvent& e) { return e.parameter(); },
         [](AnimationEvent& e, std::string v) { e.setParameter(std::move(v)); })
        .field("component", &AnimationEvent::component)
        .field("operation", &AnimationEvent::operation)
        .field("interval", &AnimationEvent::interval)
        .field("firstDelay", &AnimationEvent::firstDelay);
}

}  // namespace fen
