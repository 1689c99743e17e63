#pragma once
// Button: a control that runs its click bindings when tapped, if it is interactable and its object
// is active in the hierarchy. A tap of the pointer also plays the sound cue `clickCue` names (the
// sound library's "Click" unless the scene gives another, or none for the play controls, whose
// actions have sounds of their own). `goesBack` marks the button that leaves its screen (Back,
// Close, No), which Escape and the pad's east button press.

#include <string>
#include <vector>

#include "platform/core/CallBinding.h"
#include "platform/core/ComponentRegistry.h"

namespace fen {

class Button : public Component {
public:
    bool interactable = true;
    bool goesBack = false;
    std::vector<CallBinding> onClick;
    std::string clickCue = "Click";

    bool isClickable() const;
    // Runs the bindings in order; false (and nothing run) when the button is not clickable.
    bool click();

    static void reflect(Reflection<Button>& r);
};

}  // namespace fen
