/*
 * Captures one key or button press and gives it to an action. RebindKey and RebindPad lead to
 * wait(), which notes the device and action and captures the menus' focus; update() then polls the
 * device and hands the answer to PlayBindings. An empty waitingFor means no wait is running, so it
 * doubles as the state flag. Labels are redrawn from PlayBindings by showBindings() instead of
 * being tracked here, and a wait ends through stopWaiting(), which releases the focus.
 */
#include "game/menus/ControlsPanel.h"

#include "platform/core/GameObject.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Text.h"

namespace fen {

namespace {

// The text on a row's button ("Key" or "Pad"), through its "Label".
Text* labelOf(GameObject& panel, std::string_view action, std::string_view which) {
    // Row, button and label are looked up in turn; a missing link gives null, and the callers then
    // skip that label.
    GameObject* row = panel.findChild(action);
    GameObject* button = row ? row->findChild(which) : nullptr;
    GameObject* label = button ? button->findChild("Label") : nullptr;
    return label ? label->getComponent<Text>() : nullptr;
}

// The pad's buttons as their places read to a player.
std::string padName(std::string_view name) {
    struct Shown {
        std::string_view name;
        std::string_view text;
    };
    static constexpr Shown names[] = {{"south", "South"},
                                      {"east", "East"},
                                      {"west", "West"},
                                      {"north", "North"},
                                      {"start", "Start"},
                                      {"back", "Back"},
                                      {"leftshoulder", "L bumper"},
                                      {"rightshoulder", "R bumper"},
                                      {"dpup", "D-pad up"},
                                      {"dpdown", "D-pad down"},
                                      {"dpleft", "D-pad left"},
                                      {"dpright", "D-pad right"}};
    for (const Shown& s : names)
        if (s.name == name) return std::string(s.text);
    // A name outside the table is shown as it is, so a new button still gets a label.
    return std::string(name);
}

}  // namespace

void ControlsPanel::onEnable() { showBindings(); }

// Closing the page during a wait must release the focus. The prompt left on the label is
// overwritten by onEnable() at the next opening.
void ControlsPanel::onDisable() { stopWaiting(); }

void ControlsPanel::RebindKey(const std::string& action) { wait(PlayBindings::Device::Keyboard, action); }

void ControlsPanel::RebindPad(const std::string& action) { wait(PlayBindings::Device::Pad, action); }

void ControlsPanel::ResetToDefaults() {
    stopWaiting();
    PlayBindings::resetToDefaults();
    showBindings();
}

void ControlsPanel::wait(PlayBindings::Device on, const std::string& action) {
    // An action without a default on this device is ignored, and a wait already running goes on.
    if (PlayBindings::defaultFor(on, action).empty()) return;
    // Restores the label of an earlier wait before the new prompt is written, so two rows never
    // ask at once.
    showBindings();
    device = on;
    waitingFor = action;
    armed = false;
    FocusNavigator::setCaptured(true);
    bool keys = on == PlayBindings::Device::Keyboard;
    if (Text* label = labelOf(gameObject(), action, keys ? "Key" : "Pad"))
        label->text = keys ? "Press a key" : "Press a button";
}

void ControlsPanel::stopWaiting() {
    // Without a wait the focus capture is not this panel's, so it is left alone.
    if (waitingFor.empty()) return;
    waitingFor.clear();
    FocusNavigator::setCaptured(false);
}

std::string ControlsPanel::pressedName() const {
    if (device == PlayBindings::Device::Keyboard) {
        // If two keys go down in the same frame, the first in keyNames() wins.
        for (std::string_view key : Input::keyNames())
            if (Input::getKeyDown(key)) return std::string(key);
        return {};
    }
    for (std::string_view button : Gamepad::buttonNames())
        if (Gamepad::pressedThisFrame(button)) return std::string(button);
    return {};
}

void ControlsPanel::update() {
    if (waitingFor.empty()) return;
    if (!armed) {
        armed = true;
        return;
    }
    // Escape gives up on either device; on the pad it can still be bound to nothing else.
    if (Input::getKeyDown("Escape")) {
        stopWaiting();
        showBindings();
        return;
    }
    std::string name = pressedName();
    if (name.empty()) return;
    // Must run before stopWaiting(), which clears waitingFor. All rows are redrawn afterwards
    // because a swap changes a second one.
    PlayBindings::rebind(device, waitingFor, name);
    stopWaiting();
    showBindings();
}

void ControlsPanel::showBindings() {
    for (std::string_view action : PlayBindings::actions) {
        if (Text* key = labelOf(gameObject(), action, "Key"))
            key->text = PlayBindings::boundTo(PlayBindings::Device::Keyboard, action);
        if (Text* pad = labelOf(gameObject(), action, "Pad"))
            pad->text = padName(PlayBindings::boundTo(PlayBindings::Device::Pad, action));
    }
}

void ControlsPanel::reflect(Reflection<ControlsPanel>& r) {
    r.method("RebindKey", &ControlsPanel::RebindKey)
        .method("RebindPad", &ControlsPanel::RebindPad)
        .method("ResetToDefaults", &ControlsPanel::ResetToDefaults);
}

}  // namespace fen
