#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace fen {

class AdPresenter;

enum class AdKind { Banner, MediumRectangle, Interstitial, Rewarded, AppOpen };
enum class AdPosition { Top, Bottom };

inline constexpr std::array<AdKind, 5> allAdKinds{AdKind::Banner, AdKind::MediumRectangle, AdKind::Interstitial,
                                                  AdKind::Rewarded, AdKind::AppOpen};

// The console's names of the kinds: "banner", "mrec", "interstitial", "rewarded", "appopen".
std::optional<AdKind> adKindFromName(std::string_view name);

// The local ad provider. Which kinds are available and how rewarded videos end are settings, so a
// scenario can test every branch of the game's ad code; every ad shown is counted for the console.
//
// Without a presenter (headless) a shown ad closes at once: a rewarded video's callback runs inside
// showRewarded with the configured result. With a presenter the ad goes to it, and it decides when
// and how a rewarded video ends. Asking for a kind that is not available shows nothing, counts
// nothing and never calls the rewarded callback, as a provider with nothing loaded would; the game
// always asks for availability first. Main thread only.
class AdService {
public:
    using RewardedClosed = std::function<void(bool watched)>;

    // Counted by initCount(); the game gives no completion action.
    void initialize();

    void showBanner(AdPosition position);
    void showMediumRectangle(AdPosition position);
    // Hides the standard banner; not counted.
    void hideBanner();

    bool isInterstitialAvailable() const;
    void showInterstitial();

    bool isRewardedAvailable() const;
    // onClosed receives whether the video was watched to the end; it may be empty.
    void showRewarded(RewardedClosed onClosed);

    bool isAppOpenAvailable() const;
    void showAppOpen();

    // Every kind is available until switched off.
    void setAvailable(AdKind kind, bool available);
    // What the desktop game offers: only rewarded videos, which the player asks for; banners,
    // rectangles, interstitials and app-open ads are never available, so nothing covers the play
    // screen or breaks into a pause. `everyKind` offers every kind instead, to check the ad points
    // by eye.
    void offerDesktopKinds(bool everyKind);
    bool isAvailable(AdKind kind) const;
    // The result of the following headless rewarded videos; true (watched to the end) by default.
    void setRewardedWatched(bool watched);

    // Not owned; nullptr returns to closing every ad at once.
    void setPresenter(AdPresenter* presenter);

    // Ads of that kind shown since clearRecords().
    int count(AdKind kind) const;
    // Initialisations since clearRecords().
    int initCount() const;
    void clearRecords();
    // Back to the defaults: every kind available, rewarded videos watched, nothing recorded. The
    // presenter is wiring, not a setting, and stays.
    void reset();

private:
    static std::size_t slot(AdKind kind);
    // Counts and shows an ad of an available kind; does nothing for one that is not available.
    void show(AdKind kind, AdPosition position, RewardedClosed onClosed);

    std::array<bool, allAdKinds.size()> available{true, true, true, true, true};
    std::array<int, allAdKinds.size()> shown{};
    int initializations = 0;
    bool rewardedWatched = true;
    AdPresenter* presenter = nullptr;
};

}  // namespace fen
