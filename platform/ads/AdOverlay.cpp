/*
 * Holds one slot each for a banner, a rectangle and a full-screen ad, filled by present. The time
 * given to tick drives the countdown of the full-screen ad. Painting goes from banner to
 * full-screen ad, and press asks in the opposite order, so the topmost placeholder answers first.
 * The window size recorded by draw is the one press uses, which matches presses to the layout last
 * drawn.
 */
#include "platform/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/AdCanvas.h"

namespace fen {

namespace {

float unit(glm::ivec2 screen) {
    // The smaller ratio keeps the 1280 by 720 layout inside the window both ways: 1920 by 1080
    // gives 1.5, and 1280 by 1440 gives 1, not 2.
    return std::min(static_cast<float>(screen.x) / 1280.0f, static_cast<float>(screen.y) / 720.0f);
}

const Color ink{0.95f, 0.95f, 0.95f, 1.0f};
const Color tag{1.0f, 0.82f, 0.25f, 1.0f};

}  // namespace

AdOverlay::~AdOverlay() {
    // Interstitial and app-open ads still open are answered here too, not just rewarded videos.
    if (fullScreen && fullScreen->onClosed) fullScreen->onClosed(false);
}

void AdOverlay::present(AdKind kind, AdPosition position, std::function<void(bool watched)> onClosed) {
    switch (kind) {
        // For the banner and the rectangle only the position is kept; onClosed is neither stored
        // nor called.
        case AdKind::Banner: banner = position; return;
        case AdKind::MediumRectangle: rectangle = position; return;
        default: break;
    }
    // A new full-screen ad replaces one still open, which then counts as closed early.
    if (fullScreen) closeEarly();
    // The start time is that of the latest tick, so the countdown moves only as later ticks
    // arrive.
    fullScreen = FullScreen{kind, now, std::move(onClosed)};
}

void AdOverlay::hideBanner() { banner.reset(); }

void AdOverlay::tick(double seconds) { now = seconds; }

double AdOverlay::remaining() const {
    if (!fullScreen) return 0.0;
    double length = fullScreen->kind == AdKind::Rewarded ? rewardedCountdown : fullScreenCountdown;
    // A rewarded video shown at 10 s has 2 s left at 13 s, and from 15 s on the result stays 0.
    return std::max(0.0, length - (now - fullScreen->shownAt));
}

void AdOverlay::closeEarly() {
    // The slot is emptied before the callback runs, so a callback that presents another ad finds
    // it free and the new ad is not wiped by the reset.
    auto callback = std::move(fullScreen->onClosed);
    fullScreen.reset();
    if (callback) callback(false);
}

void AdOverlay::closeFullScreen() {
    // Must be read before the reset: with no ad open remaining gives 0, which would count every
    // closing as watched.
    bool watched = remaining() <= 0.0;
    auto callback = std::move(fullScreen->onClosed);
    fullScreen.reset();
    if (callback) callback(watched);
}

UiRect AdOverlay::closeButton(glm::ivec2 screen) const {
    float u = unit(screen), side = 56.0f * u;
    glm::vec2 corner(static_cast<float>(screen.x) - 24.0f * u, 24.0f * u);
    return {{corner.x - side, corner.y}, {corner.x, corner.y + side}};
}

UiRect AdOverlay::bannerRect(glm::ivec2 screen) const {
    float u = unit(screen), w = std::min(728.0f * u, static_cast<float>(screen.x)), h = 60.0f * u;
    float x = (static_cast<float>(screen.x) - w) * 0.5f;
    float y = banner == AdPosition::Bottom ? static_cast<float>(screen.y) - h : 0.0f;
    return {{x, y}, {x + w, y + h}};
}

UiRect AdOverlay::rectangleRect(glm::ivec2 screen) const {
    float u = unit(screen), w = 300.0f * u, h = 250.0f * u;
    float x = (static_cast<float>(screen.x) - w) * 0.5f;
    // At the top, a shown banner moves the rectangle's start from 12 to 76 units, past the 60-unit
    // strip.
    float y = rectangle == AdPosition::Bottom ? static_cast<float>(screen.y) - h - 12.0f * u
                                              : 12.0f * u + (banner ? 64.0f * u : 0.0f);
    return {{x, y}, {x + w, y + h}};
}

void AdOverlay::draw(AdCanvas& canvas, glm::ivec2 screen) {
    lastScreen = screen;
    const float u = unit(screen);
    auto label = [&](const std::string& text, const UiRect& r, int size, const Color& c) {
        // Text scales with the window but stops at 8 pixels: size 22 at a scale of 0.25 would
        // otherwise come out as 5.
        canvas.label(text, r, std::max(8, static_cast<int>(static_cast<float>(size) * u)), c);
    };
    if (banner) {
        UiRect r = bannerRect(screen);
        canvas.box(r, {0.16f, 0.18f, 0.24f, 0.96f}, 6.0f * u);
        label("Ad placeholder · banner", r, 22, ink);
    }
    if (rectangle) {
        UiRect r = rectangleRect(screen);
        canvas.box(r, {0.2f, 0.22f, 0.3f, 0.97f}, 10.0f * u);
        label("Ad placeholder\nmedium rectangle", r, 24, ink);
        UiRect x{{r.max.x - 40.0f * u, r.min.y + 6.0f * u}, {r.max.x - 6.0f * u, r.min.y + 40.0f * u}};
        canvas.box(x, {0.05f, 0.05f, 0.05f, 0.8f}, 17.0f * u);
        label("×", x, 24, ink);
    }
    if (!fullScreen) return;
    UiRect whole{{0, 0}, glm::vec2(screen)};
    canvas.box(whole, {0.06f, 0.07f, 0.1f, 0.97f}, 0.0f);
    bool rewarded = fullScreen->kind == AdKind::Rewarded;
    const char* title = rewarded                              ? "Rewarded video"
                        : fullScreen->kind == AdKind::AppOpen ? "App-open ad"
                                                              : "Interstitial ad";
    UiRect middle{{0, static_cast<float>(screen.y) * 0.3f},
                  {static_cast<float>(screen.x), static_cast<float>(screen.y) * 0.55f}};
    label("AD PLACEHOLDER", {{0, middle.min.y - 70 * u}, {static_cast<float>(screen.x), middle.min.y}}, 30, tag);
    label(title, middle, 54, ink);
    // Rounding up means 0 appears only once the countdown is over; with 0.2 s left it still shows
    // 1.
    int left = static_cast<int>(std::ceil(remaining()));
    std::string status = rewarded ? (left > 0 ? "Reward in " + std::to_string(left) + " s (closing now gives no reward)"
                                              : "Reward earned: close to collect")
                                  : (left > 0 ? "You can close this in " + std::to_string(left) + " s" : "");
    label(status, {{0, middle.max.y}, {static_cast<float>(screen.x), middle.max.y + 60 * u}}, 26, ink);
    // The button is drawn under the same condition that press checks, so it appears exactly when
    // it works.
    if (rewarded || left == 0) {
        UiRect x = closeButton(screen);
        canvas.box(x, {0.9f, 0.9f, 0.9f, 0.95f}, x.size().x * 0.5f);
        label("×", x, 34, {0.1f, 0.1f, 0.1f, 1.0f});
    }
}

bool AdOverlay::press(glm::vec2 at) {
    if (fullScreen) {
        bool closable = fullScreen->kind == AdKind::Rewarded || remaining() <= 0.0;
        if (closable && closeButton(lastScreen).contains(at)) closeFullScreen();
        return true;
    }
    if (rectangle) {
        UiRect r = rectangleRect(lastScreen);
        if (r.contains(at)) {
            float u = unit(lastScreen);
            // The area that closes is the 40-unit corner square, which contains the 34-unit mark
            // drawn there, so a press just beside the mark still counts.
            UiRect x{{r.max.x - 40.0f * u, r.min.y}, {r.max.x, r.min.y + 40.0f * u}};
            if (x.contains(at)) rectangle.reset();
            return true;
        }
    }
    // A press on the banner is taken but changes nothing; only hideBanner empties that slot.
    return banner && bannerRect(lastScreen).contains(at);
}

}  // namespace fen
