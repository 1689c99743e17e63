#pragma once
// Button: a control that runs its click bindings when tapped, if it is interactable and its object
// is active in the hierarchy.

#include <vector>

#include "platform/core/CallBinding.h"
#include "platform/core/ComponentRegistry.h"

namespace fen {

class Button : public Component {
public:
    bool interactable = true;
    std::vector<CallBinding> onClick;

    bool isClickable() const;
    // Runs the bindings in order; false (and nothing run) when the button is not clickable.
    bool click();

    static void reflect(Reflection<Button>& r);
};

}  // namespace fen
