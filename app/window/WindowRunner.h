#pragma once
// WindowRunner: plays the game in a window from the main menu. Each frame it reads the window's
// events (mouse, touch, keys), runs one engine frame of the real time since the last one (at most
// 0.1 s, so a stall does not jump the game), and the frame's render step draws it. The sources play
// through SDL audio unless muted, the ads show as placeholders, F12 saves a screenshot into the data
// folder. The player's display settings (DisplaySettings) open the window where it was left and keep
// full screen, vsync and the frame cap as the settings page changes them. Closing the window (or
// SIGINT/SIGTERM) ends the run; the session commits the store. Frames are paced (FramePacer): at the
// frame cap while focused (with no cap and vsync on, at the display's rate, in case the driver's
// vsync does not hold the frames), at 10 a second without the focus, without drawing while
// minimised; a still screen is not drawn again until something moves or an event comes.

#include "app/window/WindowOptions.h"

namespace fen {

class WindowRunner {
public:
    // Whether a window can be opened here (the play command falls back to headless otherwise).
    static bool displayAvailable();
    // Returns the process exit status.
    static int run(const WindowOptions& options);
};

}  // namespace fen
