/*
 * Finds the menu controller and its MainStart method by registered name and calls it, or does
 * nothing when one is absent.
 */
#include "game/creatures/AnimationEnd.h"

#include "platform/core/GameObject.h"
#include "platform/engine/Runtime.h"

namespace fen {

void AnimationEnd::AnimEnd() {
    // Names spare a dependency on the menu's header, but a rename there would silently end the
    // refresh.
    const ComponentType* menuType = ComponentRegistry::find("MainMenuScript");
    Scene* scene = gameObject().scene();
    if (!menuType || !scene) return;
    Component* menu = scene->findComponent(*menuType, false);
    const MethodInfo* refresh = menuType->findMethod("MainStart");
    if (menu && refresh) refresh->call(*menu, Value{});
}

void AnimationEnd::reflect(Reflection<AnimationEnd>& r) { r.method("AnimEnd", &AnimationEnd::AnimEnd); }

}  // namespace fen
