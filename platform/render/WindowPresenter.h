#pragma once
// WindowPresenter: the game in a window. It owns the window and the renderers; each frame the
// runner (or the console) lets it read the window's events, runs the engine frame, and the engine's
// render step calls present(), which draws the loaded scene of the current runtime: the world, then
// the screens, then the ad placeholders, and shows it. The scene is only read; the input path (its
// buttons, joystick, keys and pointer axes) is the one way it reaches the game.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/ads/AdOverlay.h"
#include "platform/input/sdl/GamepadInput.h"
#include "platform/input/sdl/ScreenInput.h"
#include "platform/render/FontAtlas.h"
#include "platform/render/FrameTarget.h"
#include "platform/render/RadarView.h"
#include "platform/render/SceneSnapshot.h"
#include "platform/render/UiRenderer.h"
#include "platform/render/ViewCamera.h"
#include "platform/render/Window.h"
#include "platform/render/WorldRenderer.h"

namespace fen {

class WindowPresenter {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        // The screens' SVG pictures.
        std::filesystem::path iconFolder = std::filesystem::path(FENHOLLOW_ASSETS_DIR) / "ui";
    };

    // Opens the window; throws WindowError when it cannot.
    explicit WindowPresenter(const Options& options);
    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;
    ~WindowPresenter();

    static bool displayAvailable() { return Window::displayAvailable(); }

    // Reads the window's events. With `takeInput` they reach the game (and the pointer motion goes to
    // the mouse axes for the coming frame); without, they only keep the window alive (a script runs
    // the game). False once the window has been asked to close.
    bool pollEvents(bool takeInput);
    // Draws the current runtime's loaded scene and shows it: the engine's render step. With still
    // frames skipped, a frame that would look like the last one drawn (the same things in the same
    // places at the same game time, the same size, no event since) is not drawn again.
    void present();
    void skipStillFrames(bool skip) { skipStill = skip; }
    // Whether a frame has been drawn and shown since the window opened.
    bool hasDrawn() const { return drewFrame; }
    // Frames drawn and shown since the window opened.
    std::uint64_t framesShown() const { return shown; }
    bool focused() const { return window.focused(); }
    bool minimised() const { return window.minimised(); }
    int refreshRate() const { return window.refreshRate(); }
    static void waitForEvent(double seconds) { Window::waitForEvent(seconds); }
    // Writes what the window shows as a PNG (the scene drawn again, unshown, at the last frame's game
    // time); an empty string, or what went wrong.
    std::string saveScreenshot(const std::filesystem::path& file);
    // F12 was pressed since the last call.
    bool takeScreenshotRequest() { return input.takeScreenshotRequest(); }

    // The ad placeholders (attach with Services::ads().setPresenter).
    AdOverlay& ads() { return overlay; }
    // Not owned; nullptr shows no radar.
    void setRadar(RadarSource* source) { radar = source; }

    glm::ivec2 frameSize() const { return window.drawableSize(); }
    SDL_Window* windowHandle() const { return window.handle(); }
    // The depth buffer of the world as the window shows it (drawn again, unshown; at the 3D
    // resolution, bottom row first) and the view it was drawn from; the depths are empty where they
    // cannot be read back.
    std::vector<float> worldDepth(glm::ivec2& size);
    const ViewCamera& worldView() const { return camera; }
    // Meshes drawn in the last frame.
    int meshesDrawn() const { return world.drawnLastFrame(); }

private:
    void collect();
    void draw(glm::ivec2 size);
    void redraw();

    Window window;
    FontAtlas fonts;
    WorldRenderer world;
    UiRenderer ui;
    AdOverlay overlay;
    ScreenInput input;
    GamepadInput pads;
    SceneSnapshot snapshot;
    ViewCamera camera;
    FrameTarget smallWorld;
    // The world's target when it is not the window itself.
    const FrameTarget* worldTarget = nullptr;
    glm::ivec2 drawnSize{0};
    RadarSource* radar = nullptr;
    bool drewFrame = false;
    std::uint64_t shown = 0;
    bool skipStill = false;
    bool eventsSinceDrawn = true;
    std::uint64_t drawnLook = 0;
};

}  // namespace fen
