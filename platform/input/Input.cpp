/*
 * Answers axis and key queries from the current key states, the values held by setAxis(), the live
 * on-screen joystick and the pad's right stick. Key changes are only requested by pressKey(),
 * releaseKey() and tapKey(); beginFrame() turns them into the frame's state and edges, then does
 * the same for the virtual buttons and the pad. Axes are worked out afresh on each read, from
 * state that is file-wide and shared by all callers.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "platform/input/ButtonState.h"
#include "platform/input/Gamepad.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/input/VirtualButtons.h"
#include "platform/runtime/Time.h"

namespace fen {

namespace {

// Slots in keyStates follow this order, and the window's keyName() has to return names spelled
// exactly as here, or the key is ignored.
constexpr std::array<std::string_view, 46> allKeys{
    "Space", "Escape", "Return", "Tab", "LeftShift", "Left", "Right", "Up", "Down", "F12", "A", "B", "C", "D", "E", "F",
    "G",     "H",      "I",      "J",   "K",         "L",    "M",     "N",  "O",    "P",   "Q", "R", "S", "T", "U", "V",
    "W",     "X",      "Y",      "Z",   "0",         "1",    "2",     "3",  "4",    "5",   "6", "7", "8", "9"};

constexpr std::array<std::string_view, 4> axisNames{"Horizontal", "Vertical", "Mouse X", "Mouse Y"};
// Must list the axes in the order of axisNames, because indexOf() results are compared with these
// values.
enum AxisIndex : std::size_t { HorizontalAxis, VerticalAxis, LookXAxis, LookYAxis };
// A full right stick turns the look this many axis units per second (the rig's 3 degrees per unit
// makes that half a turn a second).
constexpr float stickLookPerSecond = 60.0f;

std::array<ButtonState, allKeys.size()> keyStates;
std::array<float, axisNames.size()> heldAxes{};
float lookSensitivity = 1.0f;
bool invertLook = false;

template <std::size_t N>
std::optional<std::size_t> indexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return std::nullopt;
    return static_cast<std::size_t>(it - names.begin());
}

ButtonState* key(std::string_view name) {
    auto index = indexOf(allKeys, name);
    return index ? &keyStates[*index] : nullptr;
}

bool held(std::string_view name) {
    const ButtonState* state = key(name);
    return state && state->held();
}

// -1, 0 or +1 from a pair of opposing keys (either of two keys per side).
float keyPair(std::string_view negative, std::string_view negativeAlt, std::string_view positive,
              std::string_view positiveAlt) {
    float value = 0.0f;
    if (held(negative) || held(negativeAlt)) value -= 1.0f;
    if (held(positive) || held(positiveAlt)) value += 1.0f;
    return value;
}

// The pointer value is already one frame's motion, but the stick gives a rate, so it is multiplied
// by the frame time: half deflection over 0.02 s adds 0.5 * 60 * 0.02 = 0.6 units. With a pointer
// value of 0.4 and a sensitivity of 2 the axis reads 2.0.
float lookAxis(std::size_t index, float pointer) {
    glm::vec2 stick = Gamepad::rightStick() * stickLookPerSecond * Time::unscaledDeltaTime();
    float value = (pointer + (index == LookXAxis ? stick.x : stick.y)) * lookSensitivity;
    return index == LookYAxis && invertLook ? -value : value;
}

}  // namespace

float Input::getAxis(std::string_view name) {
    auto index = indexOf(axisNames, name);
    if (!index) return 0.0f;
    float value = heldAxes[*index];
    // The look axes leave here unclamped, so a fast pointer motion can read well above 1.
    if (*index == LookXAxis || *index == LookYAxis) return lookAxis(*index, value);
    const OnScreenJoystick* stick = OnScreenJoystick::firstActive();
    if (*index == HorizontalAxis) {
        value += keyPair("A", "Left", "D", "Right");
        if (stick) value += stick->Horizontal();
    } else {
        value += keyPair("S", "Down", "W", "Up");
        if (stick) value += stick->Vertical();
    }
    // The sources add up before the clamp: a held 0.5 plus D gives 1.5 and reads as 1, while D
    // plus a joystick at -0.4 reads as 0.6.
    return std::clamp(value, -1.0f, 1.0f);
}

bool Input::setAxis(std::string_view name, float value) {
    auto index = indexOf(axisNames, name);
    if (!index) return false;
    heldAxes[*index] = value;
    return true;
}

bool Input::isKnownAxis(std::string_view name) { return indexOf(axisNames, name).has_value(); }

void Input::setLookSensitivity(float factor) { lookSensitivity = factor; }

void Input::setInvertLook(bool inverted) { invertLook = inverted; }

bool Input::getKey(std::string_view name) { return held(name); }

bool Input::getKeyDown(std::string_view name) {
    const ButtonState* state = key(name);
    return state && state->pressedThisFrame();
}

bool Input::getKeyUp(std::string_view name) {
    const ButtonState* state = key(name);
    return state && state->releasedThisFrame();
}

bool Input::isKnownKey(std::string_view name) { return key(name) != nullptr; }

std::span<const std::string_view> Input::keyNames() { return allKeys; }

bool Input::pressKey(std::string_view name) {
    ButtonState* state = key(name);
    if (state) state->press();
    return state != nullptr;
}

bool Input::releaseKey(std::string_view name) {
    ButtonState* state = key(name);
    if (state) state->release();
    return state != nullptr;
}

bool Input::tapKey(std::string_view name) {
    ButtonState* state = key(name);
    if (state) state->tap();
    return state != nullptr;
}

// The pad goes last: its beginFrame() may drag the on-screen joystick and raise events, whose
// handlers then find the keys and virtual buttons already in the new frame.
void Input::beginFrame() {
    for (auto& state : keyStates) state.beginFrame();
    VirtualButtons::beginFrame();
    Gamepad::beginFrame();
}

void Input::reset() {
    keyStates.fill(ButtonState{});
    heldAxes.fill(0.0f);
    lookSensitivity = 1.0f;
    invertLook = false;
    VirtualButtons::reset();
    Gamepad::reset();
}

}  // namespace fen
