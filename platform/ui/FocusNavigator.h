#pragma once
// FocusNavigator: the menus without a pointer. Over any screen without a play stick to steer (the
// menus, and the dialogs that cover the play screen) one control has the focus: a button a tap
// could reach (live, interactable, bound to something, not under another element) or an input
// field. The arrow keys, the pad's d-pad and left stick move it to the nearest control that way
// (else on, in screen order: rows from the top, left to right), Tab and Shift+Tab to the next and
// the previous in screen order; Return and the pad's south button press it as a tap would; Escape
// and the pad's east button press the screen's way back (the reachable button marked `goesBack`).
// South on an input field opens the scene's on-screen keyboard on it; keys type into it directly.
// When the focused control goes (its panel closed, a dialog opened over it) the focus goes to the
// first control of what is showing. While the play screen's stick can be reached nothing has the
// focus, and the pad's left stick steers it.
//
// The ring shows once the keyboard or pad has moved or used the focus and hides at a pointer press,
// so a mouse player sees no ring. step() runs once a frame, after the frame's input is taken and
// before any update. Main thread only.

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Object.h"

namespace fen {

class GameObject;

class FocusNavigator {
public:
    // The engine's navigation step.
    static void step();

    // The control with the focus, or nullptr.
    static GameObject* focused();
    // Whether the ring is drawn around the focused control.
    static bool ringShown();
    // A pointer pressed the screen: the ring hides until the keyboard or pad is used again.
    static void pointerPressed();

    // The screen size the renderer lays the canvases out for (1280 × 720 without a window).
    static void setScreenSize(glm::vec2 size);

    // While captured (a settings page waits for the key to bind) the navigator acts on nothing.
    static void setCaptured(bool captured);

    // Gives the focus to a control (the on-screen keyboard's keys, and back to its field).
    static void focusOn(GameObject& control);

    // No focus, no ring, nothing captured (the console starts each script so).
    static void reset();
};

}  // namespace fen
