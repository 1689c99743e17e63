#include "game/creatures/TutorialJoystick.h"

#include "game/state/ProgressKeys.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/input/EventTrigger.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Log.h"

namespace fen {

void TutorialJoystick::awake() {
    auto* joystick = gameObject().getComponent<OnScreenJoystick>();
    if (!joystick) {
        Log::error(displayName() + ": no OnScreenJoystick on this object");
        return;
    }
    joystick->addPressListener([](OnScreenJoystick& pressed) {
        if (Prefs::getInt(keys::CurrentLevel, defaults::CurrentLevel) != 1) return;
        EventTrigger* trigger = pressed.gameObject().getComponent<EventTrigger>();
        if (!trigger) return;
        // Destruction waits for the end of the frame; disabled now, a second press in this frame finds it inert.
        trigger->setEnabled(false);
        destroy(*trigger);
    });
}

void TutorialJoystick::reflect(Reflection<TutorialJoystick>&) {}

}  // namespace fen
