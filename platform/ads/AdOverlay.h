#pragma once
// AdOverlay: the local ad provider's placeholders in the window, each clearly marked as one: a banner
// strip (until the game hides it), a medium rectangle (until closed), interstitial and app-open ads
// over the whole window with a close control after a short countdown, and rewarded videos with a
// countdown that report "watched" only when closed after it ran out. Full-screen ads take every
// press; the strip and the rectangle take the presses on them. Countdowns run in real time, so a
// paused game does not hold them.

#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/services/AdPresenter.h"
#include "platform/ui/UiRect.h"

namespace fen {

class AdCanvas;

class AdOverlay : public AdPresenter {
public:
    static constexpr double fullScreenCountdown = 3.0;
    static constexpr double rewardedCountdown = 5.0;

    // A rewarded video still open is reported as not watched.
    ~AdOverlay() override;

    void present(AdKind kind, AdPosition position, std::function<void(bool watched)> onClosed) override;
    void hideBanner() override;

    // Advances the countdowns to `now` (seconds, any steady clock).
    void tick(double now);
    // Draws the shown placeholders over everything, in a window of `screen` pixels.
    void draw(AdCanvas& canvas, glm::ivec2 screen);
    // A press at `at` (pixels): true when a placeholder took it.
    bool press(glm::vec2 at);

    bool showingFullScreen() const { return fullScreen.has_value(); }

private:
    struct FullScreen {
        AdKind kind;
        double shownAt;
        std::function<void(bool)> onClosed;
    };

    void closeFullScreen();
    void closeEarly();
    double remaining() const;
    UiRect closeButton(glm::ivec2 screen) const;
    UiRect bannerRect(glm::ivec2 screen) const;
    UiRect rectangleRect(glm::ivec2 screen) const;

    std::optional<AdPosition> banner;
    std::optional<AdPosition> rectangle;
    std::optional<FullScreen> fullScreen;
    double now = 0.0;
    glm::ivec2 lastScreen{1280, 720};
};

}  // namespace fen
