/*
 * Keeps a ButtonState for each name set since the last reset, creating it on the first setButton()
 * call, and answers queries from the state that beginFrame() last computed. Reading never creates
 * an entry.
 */
#include "platform/input/VirtualButtons.h"

#include <functional>
#include <map>
#include <string>

#include "platform/input/ButtonState.h"

namespace fen {

namespace {

// Ordered with a transparent comparison, so lookups by string_view allocate nothing.
std::map<std::string, ButtonState, std::less<>>& buttons() {
    static std::map<std::string, ButtonState, std::less<>> all;
    return all;
}

const ButtonState* find(std::string_view name) {
    auto it = buttons().find(name);
    return it == buttons().end() ? nullptr : &it->second;
}

}  // namespace

void VirtualButtons::setButton(std::string_view name, bool held) {
    auto it = buttons().find(name);
    // The name is copied into a std::string here, so the caller's view need not outlive the call.
    if (it == buttons().end()) it = buttons().emplace(std::string(name), ButtonState{}).first;
    if (held)
        it->second.press();
    else
        it->second.release();
}

bool VirtualButtons::getButton(std::string_view name) {
    const ButtonState* state = find(name);
    return state && state->held();
}

bool VirtualButtons::getButtonDown(std::string_view name) {
    const ButtonState* state = find(name);
    return state && state->pressedThisFrame();
}

bool VirtualButtons::getButtonUp(std::string_view name) {
    const ButtonState* state = find(name);
    return state && state->releasedThisFrame();
}

void VirtualButtons::beginFrame() {
    for (auto& [name, state] : buttons()) state.beginFrame();
}

// Entries go along with any request still waiting for beginFrame(), and pointers from find() die
// with them.
void VirtualButtons::reset() { buttons().clear(); }

}  // namespace fen
