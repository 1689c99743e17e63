#include "platform/core/Component.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Scene.h"

namespace fen {

Component::~Component() = default;

void Component::setEnabled(bool enabled) {
    if (enabledFlag == enabled) return;
    enabledFlag = enabled;
    Scene* scene = owner ? owner->scene() : nullptr;
    if (scene && !scene->isBuilding()) scene->syncComponents(*owner);
}

std::string Component::typeName() const { return type ? type->name : "Component"; }

std::string Component::displayName() const { return (owner ? owner->path() : std::string("?")) + ":" + typeName(); }

void Component::invoke(std::string_view method, float delay) { Runtime::current().schedule(*this, method, delay); }

void Component::startCoroutine(Routine routine) { Runtime::current().routines().start(*this, std::move(routine)); }

void startReflectedRoutine(Component& owner, Routine routine) { owner.startCoroutine(std::move(routine)); }

}  // namespace fen
