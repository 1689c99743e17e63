#pragma once
// DisplaySettings: the player's display settings kept on the window while the game runs. Each frame
// it applies what the settings page changed (full screen, vsync) and remembers the window's size and
// place when the player moves or resizes it (never the full-screen size); at the next start the
// window opens where it was left, if that place is still on a screen. The runner's FramePacer keeps
// the frame cap. A command line's --fullscreen, --width and --height hold for
// their run until the player changes the setting.

#include <SDL2/SDL.h>

#include <chrono>

#include "app/window/WindowOptions.h"

namespace fen {

class DisplaySettings {
public:
    using Clock = std::chrono::steady_clock;

    // The window options with the remembered size and full screen unless the command line set them.
    static WindowOptions remembered(WindowOptions options);

    // Puts the window where it was left, with the stored vsync.
    explicit DisplaySettings(SDL_Window* window);

    // Once a frame, after its events: applies changed settings and remembers the window.
    void apply();
    // The stored frame cap (0: none) and vsync.
    int frameCap() const { return cap; }
    bool vsyncOn() const { return vsync != 0; }

private:
    void applyVsync(int on);
    void rememberWindow();

    SDL_Window* window;
    int fullScreen = 0;
    int vsync = 1;
    int cap = 0;
    int lastX = 0, lastY = 0, lastWidth = 0, lastHeight = 0;
};

}  // namespace fen
