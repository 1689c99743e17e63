/*
 * Funnels the public show calls into one private show(), which checks that the kind is available,
 * counts the ad, then hands it to the presenter or, without one, ends it on the spot. Availability
 * flags and counters sit in two arrays indexed by slot(). There is no locking, and a headless
 * rewarded callback runs on the caller's stack, so it may call back into the service before
 * showRewarded returns.
 */
#include "platform/services/AdService.h"

#include "platform/services/AdPresenter.h"

#include <utility>

namespace fen {

std::optional<AdKind> adKindFromName(std::string_view name) {
    if (name == "banner") return AdKind::Banner;
    if (name == "mrec") return AdKind::MediumRectangle;
    if (name == "interstitial") return AdKind::Interstitial;
    if (name == "rewarded") return AdKind::Rewarded;
    if (name == "appopen") return AdKind::AppOpen;
    return std::nullopt;
}

void AdService::initialize() { ++initializations; }

void AdService::showBanner(AdPosition position) { show(AdKind::Banner, position, {}); }

void AdService::showMediumRectangle(AdPosition position) { show(AdKind::MediumRectangle, position, {}); }

void AdService::hideBanner() {
    if (presenter) presenter->hideBanner();
}

bool AdService::isInterstitialAvailable() const { return isAvailable(AdKind::Interstitial); }

// Top only fills the parameter here: the position has no meaning for an interstitial.
void AdService::showInterstitial() { show(AdKind::Interstitial, AdPosition::Top, {}); }

bool AdService::isRewardedAvailable() const { return isAvailable(AdKind::Rewarded); }

void AdService::showRewarded(RewardedClosed onClosed) { show(AdKind::Rewarded, AdPosition::Top, std::move(onClosed)); }

bool AdService::isAppOpenAvailable() const { return isAvailable(AdKind::AppOpen); }

void AdService::showAppOpen() { show(AdKind::AppOpen, AdPosition::Top, {}); }

void AdService::setAvailable(AdKind kind, bool isOn) { available[slot(kind)] = isOn; }

void AdService::offerDesktopKinds(bool everyKind) {
    // Writes the flag of each kind, so earlier setAvailable choices are lost; with everyKind false
    // only Rewarded ends up true.
    for (AdKind kind : allAdKinds) setAvailable(kind, everyKind || kind == AdKind::Rewarded);
}

bool AdService::isAvailable(AdKind kind) const { return available[slot(kind)]; }

void AdService::setRewardedWatched(bool watched) { rewardedWatched = watched; }

void AdService::setPresenter(AdPresenter* newPresenter) { presenter = newPresenter; }

int AdService::count(AdKind kind) const { return shown[slot(kind)]; }

int AdService::initCount() const { return initializations; }

void AdService::clearRecords() {
    shown.fill(0);
    initializations = 0;
}

void AdService::reset() {
    clearRecords();
    available.fill(true);
    rewardedWatched = true;
}

// Relies on the enumerators counting up from 0 without gaps: Banner is 0 and AppOpen is 4, which
// fits arrays sized by allAdKinds. A kind missing from that list would index past the end.
std::size_t AdService::slot(AdKind kind) { return static_cast<std::size_t>(kind); }

void AdService::show(AdKind kind, AdPosition position, RewardedClosed onClosed) {
    if (!isAvailable(kind)) return;
    // Counted before the callback runs, so game code reacting to the result sees the ad as shown.
    ++shown[slot(kind)];
    // On this path rewardedWatched is not consulted; the presenter supplies the result.
    if (presenter) {
        presenter->present(kind, position, std::move(onClosed));
    } else if (onClosed) {
        onClosed(rewardedWatched);
    }
}

}  // namespace fen
