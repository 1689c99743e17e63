#pragma once
// ControlsPanel: the page where the player gives each play action its key and pad button. It has
// one row per action, an object named by the action ("Jump", ...) with a "Key" and a "Pad" button
// bound to RebindKey and RebindPad with the action. A press of one waits for the next key or pad
// button (its label asks for it; the menus' focus stands still meanwhile) and gives it to the action;
// one another action had is swapped with it. Escape gives up waiting. ResetToDefaults brings every
// default back.

#include <string>

#include "game/state/PlayBindings.h"
#include "platform/core/ComponentRegistry.h"

namespace fen {

class ControlsPanel : public Component {
public:
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void RebindKey(const std::string& action);
    void RebindPad(const std::string& action);
    void ResetToDefaults();

    static void reflect(Reflection<ControlsPanel>& r);

private:
    void wait(PlayBindings::Device device, const std::string& action);
    void stopWaiting();
    void showBindings();
    // The key or button pressed this frame on the device waited for, or "".
    std::string pressedName() const;

    PlayBindings::Device device = PlayBindings::Device::Keyboard;
    std::string waitingFor;
    // The press that started the wait must not be taken as the answer: waiting starts a frame later.
    bool armed = false;
};

}  // namespace fen
