#pragma once
// TutorialJoystick: the game's addition to the on-screen joystick on its object. On every press, if
// the level being played is 1, the joystick's event trigger is removed, so the tutorial's bindings
// on it fire for the first press only.

#include "platform/core/ComponentRegistry.h"

namespace fen {

class TutorialJoystick : public Component {
public:
    void awake() override;

    static void reflect(Reflection<TutorialJoystick>& r);
};

}  // namespace fen
