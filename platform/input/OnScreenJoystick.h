#pragma once
// OnScreenJoystick: the thumb stick drawn on the gameplay screen. A finger presses it, drags the
// handle (stick values in the unit circle, read as the "Horizontal" and "Vertical" axes through
// Input) and lifts; each step raises the matching event of an EventTrigger on the same object.
//
// The game's additions: the class-wide flags IsDis (the stick is being dragged) and DoubleDis (run
// mode is on, written by the game's input component), both cleared when a joystick awakes (each
// gameplay scene load creates one); and press listeners, through which the game's tutorial removes
// the event trigger after the first press of level 1.

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/ComponentRegistry.h"

namespace fen {

class OnScreenJoystick : public Component {
public:
    static inline bool IsDis = false;
    static inline bool DoubleDis = false;

    // How far (in screen units) the handle travels from the centre at full stick.
    float movementRange = 100.0f;

    float Horizontal() const { return stick.x; }
    float Vertical() const { return stick.y; }
    bool isPressed() const { return pressed; }

    // A finger touches the stick: raises the trigger's Down, then tells the press listeners.
    void press();
    void addPressListener(std::function<void(OnScreenJoystick&)> listener);
    // The handle moves to `value` (clamped to the unit circle); sets IsDis and raises Drag. A drag
    // without a press presses first.
    void drag(glm::vec2 value);
    // The finger lifts: the stick goes back to the centre, IsDis is cleared, Up is raised. Nothing
    // when not pressed.
    void release();

    // The first joystick to have become live of those live now, or nullptr.
    static OnScreenJoystick* firstActive();

    void awake() override;
    void onEnable() override;
    // A joystick hidden under the finger lets go silently (no event): its stick would otherwise stay
    // held until it is shown again.
    void onDisable() override;

    static void reflect(Reflection<OnScreenJoystick>& r);

private:
    static inline std::vector<OnScreenJoystick*> liveJoysticks;

    std::vector<std::function<void(OnScreenJoystick&)>> pressListeners;
    glm::vec2 stick{0.0f};
    bool pressed = false;
};

}  // namespace fen
