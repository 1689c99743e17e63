#pragma once
// Window: the desktop window with its OpenGL context (3.3 core, or OpenGL ES 3.0 where that is what
// the driver offers), vsync on. One window per process; SDL's video and audio live as long as it.

#include <SDL2/SDL.h>

#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

namespace fen {

class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Window {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        std::string title = "Fenhollow";
    };

    // Opens the window and its context; throws WindowError naming what failed.
    explicit Window(const Options& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Whether a display can be opened at all (a quick probe, nothing stays open).
    static bool displayAvailable();

    // The size in pixels of what GL draws into.
    glm::ivec2 drawableSize() const;
    // The size in window coordinates, which mouse and touch events use.
    glm::ivec2 windowSize() const;
    // True when the context is OpenGL ES (shaders take the ES header).
    bool isEs() const { return es; }
    void swap();
    SDL_Window* handle() const { return window; }
    // Whether the window has the keyboard focus, and whether it is minimised (or hidden).
    bool focused() const;
    bool minimised() const;
    // Waits until an event arrives or `seconds` pass; the event stays queued for the next poll.
    static void waitForEvent(double seconds);
    // The refresh rate of the display the window is on (60 when the display does not say).
    int refreshRate() const;

private:
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool es = false;
};

}  // namespace fen
