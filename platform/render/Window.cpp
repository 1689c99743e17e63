/*
 * Opens an SDL window with an OpenGL context, trying desktop 3.3 core first and ES 3.0 second, and
 * answers questions about its size, focus and refresh rate. The constructor either leaves both
 * window and context ready or throws WindowError with the video subsystem released.
 */
#include "platform/render/Window.h"

#include <cmath>
#include <string_view>

#include <epoxy/gl.h>

namespace fen {

namespace {

// SDL reads these attributes when it creates the window and context, so they must be set before
// both.
void requestContext(bool es) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

// When nothing else works SDL falls back to drivers that draw into memory (offscreen, dummy): a
// window there is seen by no one, so it counts as no display.
bool Window::displayAvailable() {
    // With video already running the answer is yes, without looking at the driver.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string_view name = driver ? driver : "";
    // Settled before the subsystem is shut down, since the driver's name belongs to SDL.
    bool usable = SDL_GetNumVideoDisplays() > 0 && name != "offscreen" && name != "dummy";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return usable;
}

Window::Window(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw WindowError(std::string("no display: ") + SDL_GetError());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Each attempt makes a new window, because the attributes of the failed one cannot be changed
    // afterwards.
    for (bool tryEs : {false, true}) {
        requestContext(tryEs);
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
        if (!window) continue;
        context = SDL_GL_CreateContext(window);
        if (context) {
            es = tryEs;
            break;
        }
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    if (!context) {
        // Copied before shutting down, which could change SDL's error text. The destructor does
        // not run when a constructor throws, so the subsystem is released here.
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("cannot open an OpenGL 3.3 or ES 3.0 window: " + reason);
    }
    // Adaptive vsync where the driver has it, plain vsync otherwise.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    // The context goes before the window it was made for.
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// In pixels, which on a high-density display can exceed windowSize. Neither is ever below 1, so
// callers can divide by them.
glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return {w > 0 ? w : 1, h > 0 ? h : 1};
}

glm::ivec2 Window::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return {w > 0 ? w : 1, h > 0 ? h : 1};
}

void Window::swap() { SDL_GL_SwapWindow(window); }

bool Window::focused() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0; }

bool Window::minimised() const {
    return (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(window);
    // 60 stands in when the display or its mode cannot be read, or the rate is reported as 0.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 60;
    return mode.refresh_rate;
}

void Window::waitForEvent(double seconds) {
    if (seconds <= 0.0) return;
    // Rounded up, so a wait of 0.4 ms becomes 1 rather than 0, which would not wait at all. With a
    // null event SDL leaves what arrived in the queue for the normal polling.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000.0)));
}

}  // namespace fen
