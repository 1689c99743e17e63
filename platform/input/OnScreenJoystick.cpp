#include "platform/input/OnScreenJoystick.h"

#include <algorithm>

// The level rule reads the game's progress key, which only the game's key list may spell.
#include "game/state/ProgressKeys.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/EventTrigger.h"

namespace fen {

namespace {

void raise(GameObject& object, PointerEvent event) {
    if (auto* trigger = object.getComponent<EventTrigger>()) trigger->raise(event);
}

}  // namespace

void OnScreenJoystick::press() {
    pressed = true;
    EventTrigger* trigger = gameObject().getComponent<EventTrigger>();
    if (!trigger) return;
    trigger->raise(PointerEvent::Down);
    if (Prefs::getInt(keys::CurrentLevel, defaults::CurrentLevel) != 1) return;
    // Destruction waits for the end of the frame; disabled now, a second press in this frame finds it inert.
    trigger->setEnabled(false);
    destroy(*trigger);
}

void OnScreenJoystick::drag(glm::vec2 value) {
    if (!pressed) press();
    float length = glm::length(value);
    stick = length > 1.0f ? value / length : value;
    IsDis = true;
    raise(gameObject(), PointerEvent::Drag);
}

void OnScreenJoystick::release() {
    if (!pressed) return;
    pressed = false;
    stick = glm::vec2(0.0f);
    IsDis = false;
    raise(gameObject(), PointerEvent::Up);
}

OnScreenJoystick* OnScreenJoystick::firstActive() { return liveJoysticks.empty() ? nullptr : liveJoysticks.front(); }

void OnScreenJoystick::awake() {
    IsDis = false;
    DoubleDis = false;
}

void OnScreenJoystick::onEnable() { liveJoysticks.push_back(this); }

void OnScreenJoystick::onDisable() {
    std::erase(liveJoysticks, this);
    if (!pressed) return;
    pressed = false;
    stick = glm::vec2(0.0f);
    IsDis = false;
}

void OnScreenJoystick::reflect(Reflection<OnScreenJoystick>& r) {
    r.field("movementRange", &OnScreenJoystick::movementRange)
        .staticField("IsDis", &OnScreenJoystick::IsDis)
        .staticField("DoubleDis", &OnScreenJoystick::DoubleDis);
}

}  // namespace fen
