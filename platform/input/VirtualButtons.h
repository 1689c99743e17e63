#pragma once
// VirtualButtons: named buttons that on-screen controls (or the console) hold and release, read by
// the input rows of the game's input component the way keys are read. A button nobody has set reads
// as released. State changes take effect at the next beginFrame(), which Input::beginFrame() runs.
// Main thread only.

#include <string_view>

namespace fen {

class VirtualButtons {
public:
    // Holds (true) or releases (false) the named button from the next frame on.
    static void setButton(std::string_view name, bool held);

    static bool getButton(std::string_view name);
    // Pressed / released in this frame.
    static bool getButtonDown(std::string_view name);
    static bool getButtonUp(std::string_view name);

    // Called by Input::beginFrame() at the start of each frame.
    static void beginFrame();
    // Forgets every button (the console starts each script from none).
    static void reset();
};

}  // namespace fen
