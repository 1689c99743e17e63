#pragma once
// WindowGame: the desktop game from opening its window to closing it, one frame at a time. Opening
// wires the window, the sound and the ads into a session and asks for the main menu; each frame()
// reads the events, plays the real time since the last frame, keeps the display settings and
// waits out the frame's pace. The window runner loops over it; the first-frame benchmark stops
// after the first frame shown.

#include <chrono>
#include <memory>

#include "app/session/GameSession.h"
#include "app/window/DisplaySettings.h"
#include "app/window/FramePacer.h"
#include "app/window/GameRadar.h"
#include "app/window/WindowOptions.h"
#include "platform/audio/sdl/SdlAudioBackend.h"
#include "platform/render/WindowPresenter.h"

namespace fen {

class WindowGame {
public:
    static constexpr float longestFrame = 0.1f;

    // Opens the store and the window; throws StoreFolderError, FolderInUseError or WindowError.
    explicit WindowGame(const WindowOptions& options);
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;
    ~WindowGame();

    // One frame and the wait after it; false once the window has been asked to close. Throws
    // SceneLoadError when the main menu cannot load.
    bool frame();
    // Whether a frame has been shown in the window yet.
    bool shownOnce() const { return presenter->hasDrawn(); }
    std::uint64_t framesShown() const { return presenter->framesShown(); }
    // Ends the run: the exit status (see GameSession::closeForExit). Once only.
    int close();
    // For the window's benchmarks: the game's runtime and its window.
    Runtime& runtime() { return session.runtime(); }
    SDL_Window* window() const { return presenter->windowHandle(); }

private:
    using Clock = std::chrono::steady_clock;

    WindowOptions options;
    GameSession session;
    std::unique_ptr<WindowPresenter> presenter;
    std::unique_ptr<SdlAudioBackend> sound;
    GameRadar radar;
    std::unique_ptr<DisplaySettings> display;
    FramePacer pacer;
    bool drawing = true;
    bool closed = false;
    Clock::time_point last, due;
};

}  // namespace fen
