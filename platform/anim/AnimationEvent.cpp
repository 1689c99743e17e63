/*
 * Counts down while armed and calls a named operation when the count runs out. update hooks the
 * event to the object's Animator if it is not hooked yet; after that the animator sets armed
 * through animatorSays. A new parameter unhooks the event, and the next update hooks it again
 * under the new name.
 */
#include "platform/anim/AnimationEvent.h"

#include <algorithm>
#include <limits>

#include "platform/core/CallSafely.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

namespace fen {

AnimationEvent::~AnimationEvent() { unhook(); }

void AnimationEvent::setParameter(std::string parameter) {
    unhook();
    watched = std::move(parameter);
}

void AnimationEvent::update() {
    if (!hooked) hook();
    if (!armed) {
        running = false;
        return;
    }
    if (!running) {
        running = true;
        untilNext = firstDelay;
    }
    untilNext -= Time::deltaTime();
    if (untilNext > 0.0f) return;
    // The overshoot shortens the next wait, which keeps the rate steady: -0.02 with an interval of
    // 1 gives 0.98. After a frame longer than the interval the wait is 0, so missed calls are
    // dropped.
    untilNext = interval > 0.0f ? std::max(untilNext + interval, 0.0f) : std::numeric_limits<float>::infinity();
    fire();
}

// Clearing running makes the next armed update start from firstDelay again.
void AnimationEvent::onDisable() { running = false; }

// Without an animator the event looks again each frame, so that one added later is found.
void AnimationEvent::hook() {
    Animator* found = gameObject().getComponent<Animator>();
    animator = found;
    if (!found) return report("no Animator on the object");
    hooked = true;
    found->watch(watched, *this);
}

void AnimationEvent::unhook() {
    if (Animator* watchedBy = hooked ? animator.get() : nullptr) watchedBy->unwatch(*this);
    hooked = false;
    armed = false;
}

void AnimationEvent::fire() {
    const ComponentType* wanted = ComponentRegistry::find(component);
    if (!wanted) return report("no component type named " + component);
    std::vector<Component*> parts;
    for (const auto& c : gameObject().components()) parts.push_back(c.get());
    for (Component* c : parts) {
        if (!wanted->isInstance(*c)) continue;
        const ComponentType* own = c->componentType();
        // The component's own type is asked first, so a derived type's method wins over that of
        // the named type.
        const MethodInfo* method = own ? own->findMethod(operation) : nullptr;
        if (!method) method = wanted->findMethod(operation);
        if (!method || method->hasArgument)
            return report(component + " has no operation " + operation + " without an argument");
        callSafely(*c, operation.c_str(), [c, method] { method->call(*c, Value()); });
        return;
    }
    report("no " + component + " on the object");
}

void AnimationEvent::report(const std::string& problem) {
    // reported is not cleared again, so a problem that recurs each frame is logged once.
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
