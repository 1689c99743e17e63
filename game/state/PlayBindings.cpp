/*
 * Resolves an action by its position in actions, which indexes the default tables, and then by the
 * choice stored under that device's key. rebind() looks for conflicts through boundTo() too, so an
 * action still on its default counts as holding that name. No binding is cached here, so a stored
 * change shows at the next boundTo().
 */
#include "game/state/PlayBindings.h"

#include <algorithm>

#include "game/state/ProgressKeys.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"

namespace fen {

namespace {

// Entries must keep the order of actions. A list that is too short still compiles and leaves empty
// names at its end, and boundTo() would treat those actions as unknown.
constexpr std::array<std::string_view, PlayBindings::actions.size()> defaultKeys{"J", "F", "R", "E", "Escape", "1",
                                                                                 "2", "3", "4", "5", "C"};
constexpr std::array<std::string_view, PlayBindings::actions.size()> defaultPad{
    "south", "west", "east", "north", "start", "leftshoulder", "rightshoulder", "dpleft", "dpup", "dpright", "back"};

std::size_t indexOf(std::string_view action) {
    // An unknown action gives actions.size(), which callers must test before indexing.
    return static_cast<std::size_t>(std::find(PlayBindings::actions.begin(), PlayBindings::actions.end(), action) -
                                    PlayBindings::actions.begin());
}

std::string storeKey(PlayBindings::Device device, std::string_view action) {
    return device == PlayBindings::Device::Keyboard ? keyBindingKey(action) : padBindingKey(action);
}

bool deviceHas(PlayBindings::Device device, std::string_view name) {
    return device == PlayBindings::Device::Keyboard ? Input::isKnownKey(name) : Gamepad::isKnownButton(name);
}

}  // namespace

std::string_view PlayBindings::defaultFor(Device device, std::string_view action) {
    std::size_t index = indexOf(action);
    if (index >= actions.size()) return {};
    return device == Device::Keyboard ? defaultKeys[index] : defaultPad[index];
}

std::string PlayBindings::boundTo(Device device, std::string_view action) {
    std::string_view fallback = defaultFor(device, action);
    if (fallback.empty()) return {};
    std::string chosen = Prefs::getString(storeKey(device, action), fallback);
    // A store edited by hand may name something this device has not: the default serves then.
    return deviceHas(device, chosen) ? chosen : std::string(fallback);
}

bool PlayBindings::rebind(Device device, std::string_view action, std::string_view name) {
    if (indexOf(action) >= actions.size() || !deviceHas(device, name)) return false;
    // Read before any write, since the swap needs the old name: from the defaults, giving Jump the
    // key F stores J for Attack, then F for Jump.
    std::string previous = boundTo(device, action);
    for (std::string_view other : actions)
        if (other != action && boundTo(device, other) == name) Prefs::setString(storeKey(device, other), previous);
    Prefs::setString(storeKey(device, action), name);
    return true;
}

void PlayBindings::resetToDefaults() {
    // Stores the defaults instead of removing the keys, so later edits to the default tables do
    // not reach these saved bindings.
    for (Device device : {Device::Keyboard, Device::Pad})
        for (std::string_view action : actions) Prefs::setString(storeKey(device, action), defaultFor(device, action));
}

}  // namespace fen
