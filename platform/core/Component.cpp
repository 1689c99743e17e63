/*
 * Connects a component to its scene and to the running engine: enabling goes through the scene,
 * while delayed calls and routines are handed to the current `FrameCalls`.
 */
#include "platform/core/Component.h"

#include <stdexcept>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FrameCalls.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

namespace fen {

Component::~Component() = default;

// Setting the same value does nothing. While the scene is building, or without one, only the flag
// changes and no sync is asked for.
void Component::setEnabled(bool enabled) {
    if (enabledFlag == enabled) return;
    enabledFlag = enabled;
    Scene* scene = owner ? owner->scene() : nullptr;
    if (scene && !scene->isBuilding()) scene->syncComponents(*owner);
}

// Delayed calls and routines come through here, so they throw when no runtime is running.
FrameCalls& FrameCalls::current() {
    if (!running) throw std::logic_error("no engine runtime is running");
    return *running;
}

std::string Component::typeName() const { return type ? type->name : "Component"; }

// Works without an owner or a registered type, giving "?:Component".
std::string Component::displayName() const { return (owner ? owner->path() : std::string("?")) + ":" + typeName(); }

void Component::invoke(std::string_view method, float delay) { FrameCalls::current().schedule(*this, method, delay); }

void Component::startCoroutine(Routine routine) { FrameCalls::current().startRoutine(*this, std::move(routine)); }

void startReflectedRoutine(Component& owner, Routine routine) { owner.startCoroutine(std::move(routine)); }

}  // namespace fen
