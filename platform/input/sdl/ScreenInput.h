#pragma once
// ScreenInput: the window's mouse, touch and keyboard, turned into what the game reads. A press
// goes to the topmost screen element under the pointer (from the last frame's drawing): the nearest
// button, input field, joystick or event trigger on it or its parents takes it, and an element with
// none of them (a shown overlay, a panel) swallows it. Buttons click on release inside, only when
// interactable and active in the hierarchy. A press on no element, or the right mouse button,
// turns the camera: the motion becomes the "Mouse X" / "Mouse Y" axes for that frame. Keys go to
// Input by name, or to the focused input field as text (the pointer's, else the focus navigator's,
// where Backspace edits and the other keys still move the focus). Each finger is its own pointer.

#include <SDL2/SDL.h>

#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Object.h"
#include "platform/ui/HitRegion.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiState.h"

namespace fen {

class Button;
class EventTrigger;
class GameObject;
class InputField;
class OnScreenJoystick;

class ScreenInput {
public:
    // `toPixels` turns window coordinates into drawable pixels (high-DPI screens differ).
    void handle(const SDL_Event& event, const std::vector<HitRegion>& regions, glm::vec2 toPixels,
                glm::vec2 windowSize);
    // Before each engine frame: the pointer motion since the last frame goes to the mouse axes.
    void beginFrame(bool feedAxes);
    // Lets go of everything (the window lost focus, a scene changed under the pointer).
    void releaseAll();

    UiState& state() { return ui; }
    // The camera turn collected so far, in degrees (for a scene without its own rig).
    glm::vec2 orbit() const { return totalOrbit; }
    // F12 was pressed since the last call.
    bool takeScreenshotRequest();

private:
    struct Press {
        Ref<GameObject> object;  // the element pressed (what a click has to be released on)
        Ref<Button> button;
        Ref<EventTrigger> trigger;
        Ref<OnScreenJoystick> joystick;
        UiRect region;
        float scale = 1.0f;
        bool camera = false;
    };

    void down(long long pointer, glm::vec2 at, const std::vector<HitRegion>& regions);
    void move(long long pointer, glm::vec2 at, glm::vec2 delta);
    void up(long long pointer, glm::vec2 at);
    void key(const SDL_KeyboardEvent& event);
    void typeText(const char* text);
    // The field typed text goes to: the one the pointer chose, else the one with the keyboard's focus.
    InputField* typingTarget() const;
    void dragJoystick(Press& press, glm::vec2 at);
    void refreshPressedLook();

    std::map<long long, Press> presses;
    Ref<InputField> focus;
    UiState ui;
    glm::vec2 pendingTurn{0.0f};
    glm::vec2 totalOrbit{0.0f};
    bool screenshotRequested = false;
    std::vector<const char*> heldKeys;
};

}  // namespace fen
