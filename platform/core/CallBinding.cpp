/*
 * Resolves the component type, method and receiver by name at each call, so nothing looked up is
 * kept between calls. Any missing part ends in the same error line, and exceptions from the method
 * go through `callSafely`.
 */
#include "platform/core/CallBinding.h"

#include "platform/core/CallSafely.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace fen {

void CallBinding::invoke() const {
    GameObject* object = target.get();
    const ComponentType* type = ComponentRegistry::find(component);
    const MethodInfo* info = type ? type->findMethod(method) : nullptr;
    Component* receiver = object && type ? type->findOn(*object) : nullptr;
    if (!receiver || !info) {
        Log::error("Missing click target " + component + "." + method);
        return;
    }
    callSafely(*receiver, method.c_str(), [&] { info->call(*receiver, argument); });
}

}  // namespace fen
