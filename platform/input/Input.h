#pragma once
// Input: the axes and keys game code reads, fed by the window, the console and the on-screen joystick.
//
// Axes: "Horizontal", "Vertical", "Mouse X", "Mouse Y". Each holds the value last given to setAxis
// (the window's pointer, the console's `axis`). "Horizontal" and "Vertical" add the keyboard (A/D or
// Left/Right; S/W or Down/Up, each pair giving -1, 0 or +1) and the first live on-screen joystick's
// stick, and the sum is clamped to -1..1. The joystick is read when the axis is, so a drag is seen at
// once; keys go through the frame's state like every key read. "Mouse X" and "Mouse Y" add the
// pad's right stick (turned into a per-frame motion, as the pointer gives), and both are scaled by
// the player's look sensitivity; "Mouse Y" is negated when the player inverts the look.
//
// Keys, by name: "Space", "Escape", "Return", "Tab", "LeftShift", "Left", "Right", "Up", "Down",
// "F12", "A".."Z", "0".."9". Presses and releases requested between frames take effect at the next
// beginFrame(), which computes the frame's edges: getKeyDown is true in the first frame a key is held,
// getKeyUp in the first frame it is not. An unknown name reads as not held (isKnownKey tells).
// Main thread only.

#include <span>
#include <string_view>

namespace fen {

class Input {
public:
    static float getAxis(std::string_view name);
    // Holds the axis at `value` until changed; false (and nothing held) for an unknown axis.
    static bool setAxis(std::string_view name, float value);
    static bool isKnownAxis(std::string_view name);
    // The player's camera settings: a factor on the look axes, and whether up and down swap.
    static void setLookSensitivity(float factor);
    static void setInvertLook(bool inverted);

    static bool getKey(std::string_view name);
    static bool getKeyDown(std::string_view name);
    static bool getKeyUp(std::string_view name);
    static bool isKnownKey(std::string_view name);
    // Every key name, in a fixed order.
    static std::span<const std::string_view> keyNames();

    // Requests for the next frame; each returns false for an unknown key name.
    static bool pressKey(std::string_view name);
    static bool releaseKey(std::string_view name);
    // Held for exactly one frame: the next frame sees it pressed, the one after released.
    static bool tapKey(std::string_view name);

    // Called by the runtime at the start of each frame, before any update: applies the requested key
    // changes and computes the edges, of the keys, the virtual buttons and the pad.
    static void beginFrame();
    // Every key, button and pad released, every axis at 0, the look settings back to their defaults,
    // no edges (the console calls it per script).
    static void reset();
};

}  // namespace fen
