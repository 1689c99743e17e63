/*
 * Turns mouse, touch, keyboard and text events into presses on UI elements, joystick drags, camera
 * turns and key requests to Input. Each pointer has one entry in presses from down() to up(), and
 * that entry fixes who receives its later motion, wherever the pointer goes. Camera motion is only
 * summed up as events arrive; beginFrame() hands the sum on once per frame and clears it. Typing
 * goes to the field that was pressed or, failing that, to the one with the keyboard's focus.
 */
#include "platform/input/sdl/ScreenInput.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/input/EventTrigger.h"
#include "platform/input/Input.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LiveComponent.h"
#include "platform/ui/TextEditing.h"

namespace fen {

namespace {

// Keys for the mouse in presses, beside the finger ids. Left and right button have one each, so a
// right-button turn can run while the left button holds an element.
constexpr long long mousePointer = -1;
constexpr long long orbitPointer = -2;
// Pointer axes are per-frame motions; this many axis units per pixel of drag.
constexpr float axisPerPixel = 0.12f;

const char* keyName(SDL_Keycode code) {
    static const char* letters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    static const char* digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    if (code >= SDLK_a && code <= SDLK_z) return letters[code - SDLK_a];
    if (code >= SDLK_0 && code <= SDLK_9) return digits[code - SDLK_0];
    switch (code) {
        case SDLK_SPACE: return "Space";
        case SDLK_ESCAPE: return "Escape";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "Return";
        case SDLK_TAB: return "Tab";
        case SDLK_LSHIFT: return "LeftShift";
        case SDLK_LEFT: return "Left";
        case SDLK_RIGHT: return "Right";
        case SDLK_UP: return "Up";
        case SDLK_DOWN: return "Down";
        case SDLK_F12: return "F12";
        default: return nullptr;
    }
}

}  // namespace

void ScreenInput::handle(const SDL_Event& e, const std::vector<HitRegion>& regions, glm::vec2 toPixels,
                         glm::vec2 windowSize) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events with this id; the finger cases below handle
            // them, so taking both would press everything twice.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_LEFT)
                down(mousePointer, glm::vec2(e.button.x, e.button.y) * toPixels, regions);
            if (e.button.button == SDL_BUTTON_RIGHT) presses[orbitPointer].camera = true;
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_LEFT) up(mousePointer, glm::vec2(e.button.x, e.button.y) * toPixels);
            if (e.button.button == SDL_BUTTON_RIGHT) presses.erase(orbitPointer);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // Sent for both mouse pointers, since move() ignores one that has no press. The motion
            // stays in window units, so the turn does not depend on the pixel density.
            move(mousePointer, glm::vec2(e.motion.x, e.motion.y) * toPixels, glm::vec2(e.motion.xrel, e.motion.yrel));
            move(orbitPointer, glm::vec2(e.motion.x, e.motion.y) * toPixels, glm::vec2(e.motion.xrel, e.motion.yrel));
            break;
        case SDL_FINGERDOWN:
            // Finger positions come as fractions of the window: 0.5 across a window 800 wide with
            // a pixel scale of 2 is pixel 800.
            down(static_cast<long long>(e.tfinger.fingerId),
                 glm::vec2(e.tfinger.x, e.tfinger.y) * windowSize * toPixels, regions);
            break;
        case SDL_FINGERMOTION:
            move(static_cast<long long>(e.tfinger.fingerId),
                 glm::vec2(e.tfinger.x, e.tfinger.y) * windowSize * toPixels,
                 glm::vec2(e.tfinger.dx, e.tfinger.dy) * windowSize);
            break;
        case SDL_FINGERUP:
            up(static_cast<long long>(e.tfinger.fingerId), glm::vec2(e.tfinger.x, e.tfinger.y) * windowSize * toPixels);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: key(e.key); break;
        case SDL_TEXTINPUT: typeText(e.text.text); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAll();
            break;
        default: break;
    }
}

void ScreenInput::down(long long pointer, glm::vec2 at, const std::vector<HitRegion>& regions) {
    Press press;
    InputField* field = nullptr;
    // Searched from the back, so where regions overlap the later one wins. The first match ends
    // the search even if nothing in it handles pointers; such a press does nothing, and the camera
    // does not turn either.
    for (auto it = regions.rbegin(); it != regions.rend(); ++it) {
        GameObject* hit = it->object.get();
        if (!hit || !hit->activeInHierarchy() || !it->pixels.contains(at)) continue;
        press.object = hit;
        press.region = it->pixels;
        press.scale = it->scale;
        // The nearest element on the way up that handles pointers takes the press.
        for (GameObject* o = hit; o && !press.button && !press.trigger && !press.joystick && !field; o = o->parent()) {
            press.button = liveComponent<Button>(*o);
            press.trigger = liveComponent<EventTrigger>(*o);
            press.joystick = liveComponent<OnScreenJoystick>(*o);
            field = liveComponent<InputField>(*o);
            if (o != hit && (press.button || press.joystick)) press.object = o;
        }
        break;
    }
    focus = field && field->interactable ? field : nullptr;
    FocusNavigator::pointerPressed();
    if (!press.object) press.camera = true;
    if (press.trigger) press.trigger->raise(PointerEvent::Down);
    if (press.joystick) {
        press.joystick->press();
        dragJoystick(press, at);
    }
    presses[pointer] = press;
    refreshPressedLook();
}

void ScreenInput::dragJoystick(Press& press, glm::vec2 at) {
    OnScreenJoystick* stick = press.joystick.get();
    if (!stick || !stick->isLive()) return;
    // Measured from the centre of the pressed region: with movementRange 100 and scale 2, a touch
    // 100 pixels right of the centre and 50 above it gives (0.5, 0.25), y being flipped because
    // pixels count downwards. The lower limit of 1 keeps a zero movementRange from dividing by
    // zero.
    float range = std::max(stick->movementRange, 1.0f) * press.scale;
    glm::vec2 offset = (at - press.region.centre()) / range;
    stick->drag({offset.x, -offset.y});
}

void ScreenInput::move(long long pointer, glm::vec2 at, glm::vec2 delta) {
    auto it = presses.find(pointer);
    if (it == presses.end()) return;
    Press& press = it->second;
    if (press.camera) {
        pendingTurn += delta;
        return;
    }
    if (press.joystick) dragJoystick(press, at);
    if (press.trigger && press.trigger->isLive()) press.trigger->raise(PointerEvent::Drag);
}

void ScreenInput::up(long long pointer, glm::vec2 at) {
    auto it = presses.find(pointer);
    if (it == presses.end()) return;
    // Copied and erased before any handler runs, so a click that leads back into this class finds
    // the press already gone, and the copy stays valid.
    Press press = it->second;
    presses.erase(it);
    refreshPressedLook();
    bool inside = press.region.contains(at);
    if (press.joystick) press.joystick->release();
    if (press.trigger && press.trigger->isLive()) {
        press.trigger->raise(PointerEvent::Up);
        if (inside) press.trigger->raise(PointerEvent::Click);
    }
    if (press.button && inside) {
        // Read beforehand, because the click may change or destroy the button.
        const std::string cue = press.button->clickCue;
        if (press.button->click() && !cue.empty()) AudioSource::playCue(cue);
    }
}

// Runs when the window loses focus, after which the matching releases may never arrive. Triggers
// get Up but no Click, and buttons are not clicked, so nothing is activated.
void ScreenInput::releaseAll() {
    for (auto& [pointer, press] : presses) {
        if (press.joystick) press.joystick->release();
        if (press.trigger && press.trigger->isLive()) press.trigger->raise(PointerEvent::Up);
    }
    presses.clear();
    refreshPressedLook();
    for (const char* name : heldKeys) Input::releaseKey(name);
    heldKeys.clear();
}

void ScreenInput::refreshPressedLook() {
    ui.pressed.clear();
    for (const auto& [pointer, press] : presses)
        if (press.button) ui.pressed.push_back(press.object.get());
}

// Key downs have three takers, in order: a live field that was pressed keeps them all, a field
// with only the keyboard's focus takes Backspace, and what remains becomes requests to Input.
void ScreenInput::key(const SDL_KeyboardEvent& event) {
    InputField* field = focus.get();
    if (field && field->isLive()) {
        if (event.type != SDL_KEYDOWN) return;
        if (event.keysym.sym == SDLK_BACKSPACE) {
            std::string text = field->text();
            dropLastCharacter(text);
            field->setText(text);
        } else if (event.keysym.sym == SDLK_RETURN || event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_TAB) {
            focus = nullptr;
        }
        return;
    }
    // A field the keyboard's focus is on takes text and Backspace; the other keys still move the focus.
    if (typingTarget() && event.type == SDL_KEYDOWN && event.keysym.sym == SDLK_BACKSPACE) {
        std::string text = typingTarget()->text();
        dropLastCharacter(text);
        typingTarget()->setText(text);
        return;
    }
    // Repeats are dropped only here, so holding Backspace goes on deleting in a field.
    if (event.repeat) return;
    const char* name = keyName(event.keysym.sym);
    if (!name) return;
    if (event.type == SDL_KEYDOWN) {
        if (event.keysym.sym == SDLK_F12) screenshotRequested = true;
        Input::pressKey(name);
        heldKeys.push_back(name);
    } else {
        Input::releaseKey(name);
        // Compares pointers, not text, which works because keyName() returns the same pointer for
        // the same key.
        std::erase(heldKeys, name);
    }
}

void ScreenInput::typeText(const char* text) {
    if (InputField* field = typingTarget()) field->setText(field->text() + text);
}

InputField* ScreenInput::typingTarget() const {
    if (InputField* pointed = focus.get(); pointed && pointed->isLive()) return pointed;
    GameObject* focused = FocusNavigator::focused();
    InputField* field = focused ? liveComponent<InputField>(*focused) : nullptr;
    return field && field->interactable ? field : nullptr;
}

void ScreenInput::beginFrame(bool feedAxes) {
    ui.focused = typingTarget();
    // Text comes only while a field takes it, so a plain key press opens no input method.
    bool typing = ui.focused != nullptr;
    if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) typing ? SDL_StartTextInput() : SDL_StopTextInput();
    // On and off for half a second each: 700 ms gives 1, so off, and 1200 ms gives 2, so on.
    ui.caretOn = (SDL_GetTicks() / 500) % 2 == 0;
    totalOrbit += pendingTurn * axisPerPixel * 3.0f * glm::vec2(1.0f, -1.0f);
    if (feedAxes) {
        // Written even when there was no motion, since an axis holds its last value and the view
        // would go on turning. A motion of 10 to the right gives 1.2 here and adds 3.6 to
        // totalOrbit.x.
        Input::setAxis("Mouse X", pendingTurn.x * axisPerPixel);
        Input::setAxis("Mouse Y", -pendingTurn.y * axisPerPixel);
    }
    // Cleared even when feedAxes is false, so motion made meanwhile does not reach the look axes
    // later.
    pendingTurn = glm::vec2(0.0f);
}

// Reading clears the request, so several F12 presses between two calls count as one.
bool ScreenInput::takeScreenshotRequest() {
    bool requested = screenshotRequested;
    screenshotRequested = false;
    return requested;
}

}  // namespace fen
