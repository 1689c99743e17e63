/*
 * Runs an ad overlay by hand: ticks hand it the time, presses stand in for clicks, and a callback
 * receives whether a rewarded video counts as watched. The tests present ads and check which
 * presses the overlay takes, when the close control works and what the callback is told. Time
 * passes only through ticks, so no test waits for a real countdown.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/ads/AdOverlay.h"

namespace fen::test {

namespace {

// The close control of a full-screen ad sits in the top-right corner of the 1280 × 720 window.
const glm::vec2 closeControl{1228, 52};
const glm::vec2 middle{640, 360};

// The callback captures this, so a Result has to outlive any overlay still holding its callback.
// An empty watched means no call yet, which differs from a call with false.
struct Result {
    std::optional<bool> watched;
    int calls = 0;
    std::function<void(bool)> callback() {
        return [this](bool w) {
            watched = w;
            ++calls;
        };
    }
};

TEST(AdOverlayTest, ARewardedVideoIsWatchedOnlyWhenClosedAfterItsCountdown) {
    struct Case {
        double closedAfter;
        bool watched;
    };
    for (const Case c : {Case{1.0, false}, Case{AdOverlay::rewardedCountdown + 0.1, true}}) {
        AdOverlay overlay;
        Result result;
        // Starts the clock at 100 before the ad is presented, so the countdown has to be measured
        // from presentation: closing at 101.0 is one second in and counts as not watched.
        overlay.tick(100.0);
        overlay.present(AdKind::Rewarded, AdPosition::Top, result.callback());
        overlay.tick(100.0 + c.closedAfter);
        EXPECT_TRUE(overlay.press(middle));
        EXPECT_EQ(result.calls, 0);
        EXPECT_TRUE(overlay.press(closeControl));
        EXPECT_EQ(result.calls, 1);
        EXPECT_EQ(result.watched, c.watched);
        EXPECT_FALSE(overlay.showingFullScreen());
    }
}

TEST(AdOverlayTest, AnInterstitialClosesOnlyAfterItsCountdown) {
    AdOverlay overlay;
    overlay.present(AdKind::Interstitial, AdPosition::Top, {});
    // The press is taken although the ad stays open, unlike a rewarded video, which closes early
    // and reports false.
    EXPECT_TRUE(overlay.press(closeControl));
    EXPECT_TRUE(overlay.showingFullScreen());
    overlay.tick(AdOverlay::fullScreenCountdown + 0.1);
    EXPECT_TRUE(overlay.press(closeControl));
    EXPECT_FALSE(overlay.showingFullScreen());
    EXPECT_FALSE(overlay.press(middle));
}

TEST(AdOverlayTest, AnAdStillOpenAtTheEndReportsNotWatchedExactlyOnce) {
    Result replaced, left;
    {
        // The block ends the overlay's life while the second ad is open, so its report must come
        // from destruction.
        AdOverlay overlay;
        overlay.present(AdKind::Rewarded, AdPosition::Top, replaced.callback());
        overlay.present(AdKind::Rewarded, AdPosition::Top, left.callback());
        EXPECT_EQ(replaced.calls, 1);
        EXPECT_EQ(replaced.watched, false);
    }
    EXPECT_EQ(left.calls, 1);
    EXPECT_EQ(left.watched, false);
    EXPECT_EQ(replaced.calls, 1);
}

TEST(AdOverlayTest, TheBannerTakesOnlyThePressesOnItUntilHidden) {
    AdOverlay overlay;
    overlay.present(AdKind::Banner, AdPosition::Top, {});
    EXPECT_TRUE(overlay.press({640, 20}));
    EXPECT_FALSE(overlay.press(middle));
    overlay.hideBanner();
    EXPECT_FALSE(overlay.press({640, 20}));
}

}  // namespace

}  // namespace fen::test
