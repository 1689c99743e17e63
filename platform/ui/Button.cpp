#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"

namespace fen {

bool Button::isClickable() const { return interactable && enabled() && gameObject().activeInHierarchy(); }

bool Button::click() {
    if (!isClickable()) return false;
    // A copy: a binding may change the button's own bindings (a scene load, a rewire).
    const std::vector<CallBinding> bindings = onClick;
    for (const auto& binding : bindings) binding.invoke();
    return true;
}

void Button::reflect(Reflection<Button>& r) {
    r.field("interactable", &Button::interactable)
        .field("goesBack", &Button::goesBack)
        .field("onClick", &Button::onClick)
        .field("clickCue", &Button::clickCue);
}

}  // namespace fen
