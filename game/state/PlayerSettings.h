#pragma once
// PlayerSettings: the desktop player's own settings, kept in the store under their keys
// (ProgressKeys): music and effects volume, full screen, vsync, the frame cap, the UI scale, the
// camera's sensitivity and inverted look, and rumble. Each has its steps (a volume goes by tens,
// the frame cap through 30, 60, 120 and none); a stored value off its steps, as a store edited by
// hand may hold, reads as the nearest allowed. apply() hands the ones the engine uses to the
// engine (the sound's volumes, the look axes, the screens' scale); the window reads the display
// ones itself, every frame, so every change takes effect at once.

#include <string>
#include <string_view>
#include <vector>

namespace fen {

class PlayerSettings {
public:
    // The settings by key, in the order the settings page shows them.
    static const std::vector<std::string_view>& keys();

    static int value(std::string_view key);
    // The value as the settings page shows it ("80", "On", "None", "120 %").
    static std::string shown(std::string_view key);
    // One step up or down (a switch flips either way; the frame cap goes round); stores and applies.
    static void raise(std::string_view key);
    static void lower(std::string_view key);

    // Gives the engine the stored volumes, look settings and UI scale.
    static void apply();
};

}  // namespace fen
