/*
 * Exercises AdService through the calls a game makes and checks its counts, its availability
 * switches and when reward callbacks run. The parameterised tests run once per value of allAdKinds
 * and use two helpers that map a kind to its own show and availability calls, so one body covers
 * them all. The other ad tests set options on a fresh service, show ads and read the counts, which
 * tell whether a show was accepted. With a presenter attached, the rewarded result waits until the
 * presenter closes the ad; without one it arrives inside the call.
 */
#include "platform/services/AdPresenter.h"
#include "platform/services/AdService.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace fen {
namespace {

// Shows one ad of the kind through the operation the game uses for it.
void showKind(AdService& ads, AdKind kind) {
    switch (kind) {
        case AdKind::Banner: ads.showBanner(AdPosition::Top); break;
        case AdKind::MediumRectangle: ads.showMediumRectangle(AdPosition::Top); break;
        case AdKind::Interstitial: ads.showInterstitial(); break;
        case AdKind::Rewarded: ads.showRewarded([](bool) {}); break;
        case AdKind::AppOpen: ads.showAppOpen(); break;
    }
}

// The game's own availability question for the kinds that have one.
std::optional<bool> askAvailable(const AdService& ads, AdKind kind) {
    // Banner and medium rectangle fall to the default and give nullopt, which differs from both
    // true and false. Callers can therefore use EXPECT_NE against the wrong answer for all kinds
    // without a special case.
    switch (kind) {
        case AdKind::Interstitial: return ads.isInterstitialAvailable();
        case AdKind::Rewarded: return ads.isRewardedAvailable();
        case AdKind::AppOpen: return ads.isAppOpenAvailable();
        default: return std::nullopt;
    }
}

class AdKindTest : public testing::TestWithParam<AdKind> {};

TEST_P(AdKindTest, ShownWhenAvailableAndCountedOnlyUnderItsKind) {
    AdService ads;
    const AdKind kind = GetParam();
    EXPECT_NE(askAvailable(ads, kind), std::optional<bool>(false));

    showKind(ads, kind);
    showKind(ads, kind);

    // Two shows must read 2 under the kind itself and 0 under the others, which catches a show
    // booked under the wrong kind.
    for (AdKind other : allAdKinds) EXPECT_EQ(ads.count(other), other == kind ? 2 : 0);
    EXPECT_EQ(ads.initCount(), 0);
}

TEST_P(AdKindTest, NotShownNorCountedWhenSwitchedOff) {
    AdService ads;
    const AdKind kind = GetParam();
    ads.setAvailable(kind, false);
    EXPECT_FALSE(ads.isAvailable(kind));
    EXPECT_NE(askAvailable(ads, kind), std::optional<bool>(true));

    showKind(ads, kind);

    for (AdKind other : allAdKinds) {
        EXPECT_EQ(ads.count(other), 0);
        // Switching one kind off must leave the others available.
        EXPECT_EQ(ads.isAvailable(other), other != kind);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, AdKindTest, testing::ValuesIn(allAdKinds));

TEST(AdServiceTest, KindNamesOfTheConsole) {
    // Lookup is case-sensitive: "banner" gives a kind, "Banner" gives nullopt.
    const std::vector<std::pair<const char*, std::optional<AdKind>>> cases{
        {"banner", AdKind::Banner},
        {"mrec", AdKind::MediumRectangle},
        {"interstitial", AdKind::Interstitial},
        {"rewarded", AdKind::Rewarded},
        {"appopen", AdKind::AppOpen},
        {"Banner", std::nullopt},
        {"init", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, kind] : cases) EXPECT_EQ(adKindFromName(name), kind) << name;
}

TEST(AdServiceTest, RewardedCallbackRunsInsideTheCallWithTheConfiguredResult) {
    for (bool watched : {true, false}) {
        AdService ads;
        ads.setRewardedWatched(watched);
        std::vector<bool> results;
        // Starts at -1 so that a callback that never ran cannot pass for a count. The expected 1
        // means the show is counted before the callback runs.
        int countSeenByCallback = -1;

        ads.showRewarded([&](bool result) {
            results.push_back(result);
            countSeenByCallback = ads.count(AdKind::Rewarded);
        });

        EXPECT_EQ(results, std::vector<bool>{watched});
        EXPECT_EQ(countSeenByCallback, 1);
    }
}

TEST(AdServiceTest, UnavailableRewardedNeverCallsBack) {
    AdService ads;
    ads.setAvailable(AdKind::Rewarded, false);
    bool called = false;

    ads.showRewarded([&](bool) { called = true; });

    EXPECT_FALSE(called);
    EXPECT_EQ(ads.count(AdKind::Rewarded), 0);
}

TEST(AdServiceTest, EmptyRewardedCallbackIsStillCounted) {
    AdService ads;
    // A std::function without a target throws when invoked, so the service has to count the show
    // and skip the call.
    ads.showRewarded({});
    EXPECT_EQ(ads.count(AdKind::Rewarded), 1);
}

TEST(AdServiceTest, ClearRecordsKeepsSettingsWhileResetRestoresDefaults) {
    AdService ads;
    ads.initialize();
    ads.initialize();
    ads.showBanner(AdPosition::Bottom);
    ads.setAvailable(AdKind::Interstitial, false);
    ads.setRewardedWatched(false);
    EXPECT_EQ(ads.initCount(), 2);

    ads.clearRecords();
    EXPECT_EQ(ads.initCount(), 0);
    EXPECT_EQ(ads.count(AdKind::Banner), 0);
    EXPECT_FALSE(ads.isInterstitialAvailable());
    std::optional<bool> result;
    ads.showRewarded([&](bool watched) { result = watched; });
    // An optional without a value is not equal to false, so this also fails if the callback never
    // ran.
    EXPECT_EQ(result, false);

    ads.reset();
    EXPECT_EQ(ads.count(AdKind::Rewarded), 0);
    for (AdKind kind : allAdKinds) EXPECT_TRUE(ads.isAvailable(kind));
    // The variable still holds false from the earlier show, so reading true proves a new callback
    // with the default result.
    ads.showRewarded([&](bool watched) { result = watched; });
    EXPECT_EQ(result, true);
}

TEST(AdServiceTest, DesktopOffersOnlyRewardedVideosUnlessAskedForEveryKind) {
    for (bool everyKind : {false, true}) {
        AdService ads;
        ads.offerDesktopKinds(everyKind);
        for (AdKind kind : allAdKinds) {
            showKind(ads, kind);
            // With everyKind false only Rewarded is offered, so its count is 1 and the other shows
            // leave 0; with true each kind reads 1.
            const bool offered = everyKind || kind == AdKind::Rewarded;
            EXPECT_EQ(ads.isAvailable(kind), offered) << static_cast<int>(kind) << " every kind: " << everyKind;
            EXPECT_EQ(ads.count(kind), offered ? 1 : 0) << static_cast<int>(kind) << " every kind: " << everyKind;
        }
        EXPECT_EQ(ads.isInterstitialAvailable(), everyKind);
        EXPECT_EQ(ads.isAppOpenAvailable(), everyKind);
        EXPECT_TRUE(ads.isRewardedAvailable());
    }
}

// Stores what it is given and never runs the close callback itself, so the test picks the moment
// an ad closes.
class RecordingPresenter : public AdPresenter {
public:
    void present(AdKind kind, AdPosition position, std::function<void(bool)> onClosed) override {
        presented.emplace_back(kind, position);
        pendingClose = std::move(onClosed);
    }
    void hideBanner() override { ++hides; }

    std::vector<std::pair<AdKind, AdPosition>> presented;
    // Overwritten by each present call, so it holds the callback of the latest ad only, and is
    // empty if that ad came without one.
    std::function<void(bool)> pendingClose;
    int hides = 0;
};

TEST(AdServiceTest, PresenterReceivesShownAdsAndDecidesRewardedLater) {
    AdService ads;
    RecordingPresenter presenter;
    // The presenter is declared after the service and so is destroyed before it;
    // setPresenter(nullptr) further down detaches it first.
    ads.setPresenter(&presenter);
    ads.setAvailable(AdKind::Interstitial, false);

    ads.showMediumRectangle(AdPosition::Top);
    ads.showBanner(AdPosition::Bottom);
    EXPECT_FALSE(presenter.pendingClose);
    ads.showInterstitial();
    ads.hideBanner();
    std::vector<bool> results;
    ads.showRewarded([&](bool watched) { results.push_back(watched); });

    // The switched-off interstitial is absent, and the rewarded ad arrives with Top although
    // showRewarded takes no position.
    const std::vector<std::pair<AdKind, AdPosition>> expected{{AdKind::MediumRectangle, AdPosition::Top},
                                                              {AdKind::Banner, AdPosition::Bottom},
                                                              {AdKind::Rewarded, AdPosition::Top}};
    EXPECT_EQ(presenter.presented, expected);
    EXPECT_EQ(presenter.hides, 1);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(ads.count(AdKind::Rewarded), 1);

    ASSERT_TRUE(presenter.pendingClose);
    // Closing with false overrides the service's own default of true, which shows that the
    // presenter decides.
    presenter.pendingClose(false);
    EXPECT_EQ(results, std::vector<bool>{false});

    ads.setPresenter(nullptr);
    ads.showRewarded([&](bool watched) { results.push_back(watched); });
    // The detached service answers at once with its default. The extra parentheses keep the comma
    // inside the braces from splitting the macro's arguments.
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_EQ(presenter.presented.size(), 3u);
}

}  // namespace
}  // namespace fen
