#pragma once
// Gamepad: the game controller as the game reads it, one pad however many are plugged in (the window
// merges them, the console's `pad` drives it). Buttons go by SDL's names ("south", "east", "west",
// "north", "start", "back", "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft", "dpright");
// like keys, presses and releases take effect at the next beginFrame(), which Input::beginFrame()
// runs. The sticks hold the value last given, in the unit circle, y up.
//
// The left stick moves the on-screen joystick exactly as a finger's drag would (so IsDis and every
// reader of the joystick see the pad), but only while some joystick is live and `steerJoystick()`
// allows it; released to the centre, it lets go of the joystick it was dragging. The right stick
// adds to the "Mouse X" / "Mouse Y" axes through Input.
//
// Rumble requests go to the sink the window sets (nothing without one); they are counted, so tests
// can see them. Main thread only.

#include <functional>
#include <span>
#include <string_view>

#include <glm/glm.hpp>

namespace fen {

class Gamepad {
public:
    static bool isKnownButton(std::string_view name);
    // Every button name, in a fixed order.
    static std::span<const std::string_view> buttonNames();
    // Requests for the next frame; false for an unknown name.
    static bool press(std::string_view name);
    static bool release(std::string_view name);

    static bool held(std::string_view name);
    static bool pressedThisFrame(std::string_view name);

    static void setLeftStick(glm::vec2 value);
    static void setRightStick(glm::vec2 value);
    static glm::vec2 leftStick();
    // The left stick, or zero while it rests in its dead zone (as the right stick always reads).
    static glm::vec2 leftStickDeflection();
    static glm::vec2 rightStick();

    // Whether the left stick may drag the on-screen joystick this frame (the focus of a menu over
    // the play screen takes it instead); the game's screens decide.
    static void setSteersJoystick(bool steers);

    // A short shake of the pad: `strength` 0..1 for `seconds`.
    static void rumble(float strength, float seconds);
    static void setRumbleSink(std::function<void(float strength, float seconds)> sink);
    static int rumbleCount();

    // Called by Input::beginFrame() at the start of each frame.
    static void beginFrame();
    // Everything released and centred, no rumble counted (the console starts each script so).
    static void reset();
};

}  // namespace fen
