#include "platform/render/WindowPresenter.h"

#include <cstdint>
#include <type_traits>

#include "platform/engine/Runtime.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/render/ImageFile.h"
#include "platform/runtime/Time.h"
#include "platform/ui/FocusNavigator.h"

namespace fen {

namespace {

// A fingerprint of what a frame shows, to tell a still screen from one that moved.
class Look {
public:
    template <class T>
    requires(!std::is_pointer_v<T>) Look& add(const T& value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof(T); ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
        return *this;
    }
    // An object counts by its address: the same renderer, animator or canvas.
    Look& add(const void* object) { return add(reinterpret_cast<std::uintptr_t>(object)); }
    std::uint64_t value() const { return hash; }

private:
    std::uint64_t hash = 14695981039346656037ull;
};

std::uint64_t lookOf(const SceneSnapshot& s, glm::ivec2 size, float time, int quality, const void* focus) {
    Look look;
    look.add(size).add(time).add(quality).add(focus).add(s.sun).add(s.sunDirection).add(s.camera).add(s.cameraWorld);
    look.add(s.rig).add(s.rigWorld).add(s.rain).add(s.snow);
    for (const DrawItem& item : s.items) look.add(item.renderer).add(item.world).add(item.animator).add(item.layer);
    for (const Canvas* canvas : s.canvases) look.add(canvas);
    return look.value();
}

}  // namespace

WindowPresenter::WindowPresenter(const Options& options)
    : window({options.width, options.height, options.fullscreen, "Fenhollow"}),
      fonts(FENHOLLOW_FONT),
      world(window.isEs()),
      ui(window.isEs(), fonts, options.iconFolder),
      smallWorld(window.isEs()) {}

WindowPresenter::~WindowPresenter() { input.releaseAll(); }

bool WindowPresenter::pollEvents(bool takeInput) {
    bool open = true;
    glm::vec2 windowSize(window.windowSize());
    glm::vec2 toPixels = glm::vec2(window.drawableSize()) / windowSize;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        eventsSinceDrawn = true;
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        // The ad placeholders lie over everything and take the presses that land on them.
        if (e.type == SDL_MOUSEBUTTONDOWN && e.button.which != SDL_TOUCH_MOUSEID &&
            e.button.button == SDL_BUTTON_LEFT && overlay.press(glm::vec2(e.button.x, e.button.y) * toPixels))
            continue;
        if (e.type == SDL_FINGERDOWN && overlay.press(glm::vec2(e.tfinger.x, e.tfinger.y) * windowSize * toPixels))
            continue;
        if (!takeInput) continue;
        input.handle(e, ui.hitRegions(), toPixels, windowSize);
        pads.handle(e);
    }
    input.beginFrame(takeInput);
    return open;
}

void WindowPresenter::present() {
    glm::ivec2 size = window.drawableSize();
    collect();
    std::uint64_t look = lookOf(snapshot, size, static_cast<float>(Time::time()), QualitySettings::level(),
                                FocusNavigator::ringShown() ? FocusNavigator::focused() : nullptr);
    if (skipStill && drewFrame && !eventsSinceDrawn && look == drawnLook && !overlay.showingFullScreen()) return;
    drawnLook = look;
    eventsSinceDrawn = false;
    overlay.tick(static_cast<double>(SDL_GetTicks64()) / 1000.0);
    draw(size);
    window.swap();
    drewFrame = true;
    ++shown;
}

void WindowPresenter::collect() {
    Scene* scene = Runtime::exists() ? Runtime::current().activeScene() : nullptr;
    if (scene)
        snapshot.collect(*scene);
    else
        snapshot = SceneSnapshot();
}

// At full render scale the world and the screens are drawn straight into the window's back buffer;
// a lower scale draws the world into a smaller target first and stretches it over the window.
void WindowPresenter::draw(glm::ivec2 size) {
    QualityProfile quality = QualityProfile::forLevel(QualitySettings::level());
    float time = static_cast<float>(Time::time());
    camera.frame(snapshot, static_cast<float>(size.x) / static_cast<float>(size.y), input.orbit());
    if (quality.renderScale < 1.0f) {
        smallWorld.bind(glm::max(glm::ivec2(glm::vec2(size) * quality.renderScale), glm::ivec2(1)));
        world.draw(snapshot, camera, smallWorld.size(), quality, time);
        worldTarget = &smallWorld;
        smallWorld.stretchOverWindow(size);
    } else {
        FrameTarget::bindWindow(size);
        world.draw(snapshot, camera, size, quality, time);
        worldTarget = nullptr;
    }
    FrameTarget::bindWindow(size);
    FocusNavigator::setScreenSize(glm::vec2(size));
    input.state().focusRing = FocusNavigator::ringShown() ? FocusNavigator::focused() : nullptr;
    ui.draw(snapshot, size, input.state(), radar);
    overlay.draw(ui, size);
    ui.batch().flush();
    drawnSize = size;
}

// What the swap showed is gone from the back buffer, so the scene as it stands is drawn there again
// (the same game time, the same view) and read back without being shown.
void WindowPresenter::redraw() {
    collect();
    draw(window.drawableSize());
}

std::vector<float> WindowPresenter::worldDepth(glm::ivec2& size) {
    if (!drewFrame) return {};
    redraw();
    if (worldTarget) {
        size = worldTarget->size();
        return worldTarget->readDepth();
    }
    size = drawnSize;
    return FrameTarget::readWindowDepth(size);
}

std::string WindowPresenter::saveScreenshot(const std::filesystem::path& file) {
    if (!drewFrame) return "no frame has been drawn yet";
    redraw();
    return ImageFile::writePng(file, {drawnSize.x, drawnSize.y, FrameTarget::readWindow(drawnSize)});
}

}  // namespace fen
