/*
 * Answers whether a configured button row is on in the current frame. InputRow::state looks at the
 * row's source and passes its key or button name, with the wanted edge, to the matching helper,
 * which asks Input or VirtualButtons; no state is kept between frames.
 */
#include "game/creatures/InputRow.h"

#include "platform/input/Input.h"
#include "platform/input/VirtualButtons.h"

namespace fen {

// The names stand in the order of the enumerators, here and in the InputEdge list below; a new
// enumerator needs its name at the same position.
const std::vector<std::string>& enumNames(InputSource) {
    static const std::vector<std::string> names{"Key", "VirtualButton"};
    return names;
}

const std::vector<std::string>& enumNames(InputEdge) {
    static const std::vector<std::string> names{"Held", "Down", "Up"};
    return names;
}

namespace {

bool keyState(const std::string& key, InputEdge edge) {
    switch (edge) {
        case InputEdge::Held: return Input::getKey(key);
        case InputEdge::Down: return Input::getKeyDown(key);
        case InputEdge::Up: return Input::getKeyUp(key);
    }
    // Reached only when edge holds a value outside the enum.
    return false;
}

bool buttonState(const std::string& button, InputEdge edge) {
    switch (edge) {
        case InputEdge::Held: return VirtualButtons::getButton(button);
        case InputEdge::Down: return VirtualButtons::getButtonDown(button);
        case InputEdge::Up: return VirtualButtons::getButtonUp(button);
    }
    return false;
}

}  // namespace

bool InputRow::state() const {
    if (!active) return false;
    return source == InputSource::Key ? keyState(key, edge) : buttonState(button, edge);
}

void InputRow::reflect(Reflection<InputRow>& r) {
    r.field("active", &InputRow::active)
        .field("inputName", &InputRow::inputName)
        .field("source", &InputRow::source)
        .field("button", &InputRow::button)
        .field("key", &InputRow::key)
        .field("edge", &InputRow::edge);
}

}  // namespace fen
