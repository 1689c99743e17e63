/*
 * Keeps the one pad state the game reads, with button states, both sticks and the rumble sink in a
 * single function-local object. Button requests wait in their ButtonState until beginFrame(),
 * whereas stick values can be read as soon as they are set. beginFrame() advances the buttons
 * first and then turns the left stick into drags of the live on-screen joystick, so handlers of
 * those drags already see the new frame's buttons.
 */
#include "platform/input/Gamepad.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/core/Object.h"
#include "platform/input/ButtonState.h"
#include "platform/input/OnScreenJoystick.h"

namespace fen {

namespace {

constexpr std::array<std::string_view, 12> allButtons{"south", "east",   "west",         "north",
                                                      "start", "back",   "leftshoulder", "rightshoulder",
                                                      "dpup",  "dpdown", "dpleft",       "dpright"};
// Below this the stick counts as centred: worn sticks never rest at exactly zero.
constexpr float deadZone = 0.2f;

struct PadState {
    std::array<ButtonState, allButtons.size()> buttons;
    glm::vec2 left{0.0f};
    glm::vec2 right{0.0f};
    bool steers = true;
    // The joystick the left stick is dragging, so that letting go releases that one only.
    Ref<OnScreenJoystick> dragging;
    std::function<void(float, float)> rumbleSink;
    int rumbles = 0;
};

PadState& pad() {
    static PadState state;
    return state;
}

std::optional<std::size_t> indexOf(std::string_view name) {
    auto it = std::find(allButtons.begin(), allButtons.end(), name);
    if (it == allButtons.end()) return std::nullopt;
    return static_cast<std::size_t>(it - allButtons.begin());
}

ButtonState* button(std::string_view name) {
    auto index = indexOf(name);
    return index ? &pad().buttons[*index] : nullptr;
}

// Shortens long values without turning them: (1, 1) has length 1.41 and becomes (0.71, 0.71),
// while (0.3, 0.4) stays. Dividing only above length 1 also keeps a centred stick from dividing by
// zero.
glm::vec2 inUnitCircle(glm::vec2 value) {
    float length = glm::length(value);
    return length > 1.0f ? value / length : value;
}

void steerJoystick() {
    PadState& state = pad();
    bool deflected = glm::length(state.left) >= deadZone;
    OnScreenJoystick* live = OnScreenJoystick::firstActive();
    if (deflected && state.steers && live) {
        live->drag(state.left);
        state.dragging = live;
        return;
    }
    // Reached when the stick is centred, steering is off or no joystick is live. A joystick that
    // is no longer live has already let go in its onDisable().
    if (OnScreenJoystick* held = state.dragging.get(); held && held->isLive()) held->release();
    state.dragging = nullptr;
}

}  // namespace

bool Gamepad::isKnownButton(std::string_view name) { return indexOf(name).has_value(); }

std::span<const std::string_view> Gamepad::buttonNames() { return allButtons; }

bool Gamepad::press(std::string_view name) {
    ButtonState* state = button(name);
    if (state) state->press();
    return state != nullptr;
}

bool Gamepad::release(std::string_view name) {
    ButtonState* state = button(name);
    if (state) state->release();
    return state != nullptr;
}

bool Gamepad::held(std::string_view name) {
    const ButtonState* state = button(name);
    return state && state->held();
}

bool Gamepad::pressedThisFrame(std::string_view name) {
    const ButtonState* state = button(name);
    return state && state->pressedThisFrame();
}

void Gamepad::setLeftStick(glm::vec2 value) { pad().left = inUnitCircle(value); }
void Gamepad::setRightStick(glm::vec2 value) { pad().right = inUnitCircle(value); }
glm::vec2 Gamepad::leftStick() { return pad().left; }

glm::vec2 Gamepad::leftStickDeflection() {
    glm::vec2 value = pad().left;
    // There is no rescaling past the dead zone, so the length jumps from 0 to 0.2 at its edge;
    // (0.1, 0.1), of length 0.14, reads as zero.
    return glm::length(value) < deadZone ? glm::vec2(0.0f) : value;
}

glm::vec2 Gamepad::rightStick() {
    glm::vec2 value = pad().right;
    return glm::length(value) < deadZone ? glm::vec2(0.0f) : value;
}

void Gamepad::setSteersJoystick(bool steers) { pad().steers = steers; }

void Gamepad::rumble(float strength, float seconds) {
    PadState& state = pad();
    ++state.rumbles;
    // The sink can rely on a strength in 0..1 and a time of at least 0: (1.5, -1) arrives as (1,
    // 0).
    if (state.rumbleSink) state.rumbleSink(std::clamp(strength, 0.0f, 1.0f), std::max(seconds, 0.0f));
}

void Gamepad::setRumbleSink(std::function<void(float, float)> sink) { pad().rumbleSink = std::move(sink); }

int Gamepad::rumbleCount() { return pad().rumbles; }

void Gamepad::beginFrame() {
    for (auto& state : pad().buttons) state.beginFrame();
    steerJoystick();
}

// Leaves the rumble sink installed, so requests still reach the window after a reset.
void Gamepad::reset() {
    PadState& state = pad();
    state.buttons.fill(ButtonState{});
    state.left = state.right = glm::vec2(0.0f);
    state.steers = true;
    state.dragging = nullptr;
    state.rumbles = 0;
}

}  // namespace fen
