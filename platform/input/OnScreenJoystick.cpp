/*
 * Turns presses, drags and releases, from a finger or the pad, into a stick value, the IsDis flag
 * and events for the EventTrigger on the same object. Each step changes its state before raising
 * its event, so handlers read the new values. Enabled joysticks sit in a shared list in the order
 * they were enabled, and firstActive() returns its front.
 */
#include "platform/input/OnScreenJoystick.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/EventTrigger.h"

namespace fen {

namespace {

void raise(GameObject& object, PointerEvent event) {
    if (auto* trigger = object.getComponent<EventTrigger>()) trigger->raise(event);
}

}  // namespace

void OnScreenJoystick::press() {
    pressed = true;
    raise(gameObject(), PointerEvent::Down);
    // Walks a copy, so a listener may add another without invalidating the loop; the newcomer is
    // first called on the next press.
    const auto listeners = pressListeners;
    for (const auto& listener : listeners) listener(*this);
}

void OnScreenJoystick::addPressListener(std::function<void(OnScreenJoystick&)> listener) {
    pressListeners.push_back(std::move(listener));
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
    // IsDis is shared by all joysticks, so one that is not pressed must leave it alone: another
    // may be dragged.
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
