/*
 * Carries the window's settings between the stored preferences and SDL. The starting size and mode
 * are worked out before a window exists; the constructor then restores the position and vsync.
 * After that, apply() compares the settings with the values last used, acts only on differences
 * and stores a moved or resized window.
 */
#include "app/window/DisplaySettings.h"

#include "game/state/PlayerSettings.h"
#include "game/state/ProgressKeys.h"
#include "platform/prefs/Prefs.h"

namespace fen {

namespace {

// Tests a point 40 pixels inside the corner. On a 1920 by 1080 screen at the origin, a window at
// (-20, -20) passes, while one at (1900, 0) fails because 1940 lies beyond the edge.
bool onSomeScreen(int x, int y) {
    SDL_Point corner{x + 40, y + 40};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&corner, &bounds)) return true;
    }
    return false;
}

}  // namespace

WindowOptions DisplaySettings::remembered(WindowOptions options) {
    // A size given explicitly wins over the stored one; otherwise the incoming size is the
    // fallback.
    if (!options.sizeGiven) {
        options.width = Prefs::getInt(keys::WindowWidth, options.width);
        options.height = Prefs::getInt(keys::WindowHeight, options.height);
    }
    // The minimum holds for either source: 100 by 100 becomes 320 by 240.
    options.width = std::max(options.width, 320);
    options.height = std::max(options.height, 240);
    // The option can only switch full screen on; it does not override a stored full-screen
    // setting.
    options.fullscreen = options.fullscreen || PlayerSettings::value(keys::FullScreen) != 0;
    return options;
}

DisplaySettings::DisplaySettings(SDL_Window* shown) : window(shown) {
    fullScreen = PlayerSettings::value(keys::FullScreen);
    cap = PlayerSettings::value(keys::FrameCap);
    // The centred constant doubles as the sign that no position is stored.
    int x = Prefs::getInt(keys::WindowX, SDL_WINDOWPOS_CENTERED);
    int y = Prefs::getInt(keys::WindowY, SDL_WINDOWPOS_CENTERED);
    if (x != SDL_WINDOWPOS_CENTERED && onSomeScreen(x, y)) SDL_SetWindowPosition(window, x, y);
    // Read back after the move, so the restored place is the baseline and is not taken for a
    // change by the player.
    SDL_GetWindowPosition(window, &lastX, &lastY);
    SDL_GetWindowSize(window, &lastWidth, &lastHeight);
    applyVsync(PlayerSettings::value(keys::VSync));
}

void DisplaySettings::applyVsync(int on) {
    // Keeps the setting asked for, not the interval the driver accepted, so apply() does not try
    // again on every call.
    vsync = on;
    // Adaptive vsync where the driver has it, plain vsync otherwise.
    if (on == 0)
        SDL_GL_SetSwapInterval(0);
    else if (SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);
}

void DisplaySettings::apply() {
    if (int wanted = PlayerSettings::value(keys::FullScreen); wanted != fullScreen) {
        fullScreen = wanted;
        SDL_SetWindowFullscreen(window, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    if (int wanted = PlayerSettings::value(keys::VSync); wanted != vsync) applyVsync(wanted);
    cap = PlayerSettings::value(keys::FrameCap);
    rememberWindow();
}

// Only what the player changed is written, so a still window writes nothing.
void DisplaySettings::rememberWindow() {
    // In these states the size and position are not the ones to restore. Returning early also
    // leaves the last normal values as the baseline.
    if (SDL_GetWindowFlags(window) &
        (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))
        return;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    // Position and size are stored separately, so moving the window does not write a size.
    if (x != lastX || y != lastY) {
        Prefs::setInt(keys::WindowX, x);
        Prefs::setInt(keys::WindowY, y);
    }
    if (w != lastWidth || h != lastHeight) {
        Prefs::setInt(keys::WindowWidth, w);
        Prefs::setInt(keys::WindowHeight, h);
    }
    lastX = x, lastY = y, lastWidth = w, lastHeight = h;
}

}  // namespace fen
