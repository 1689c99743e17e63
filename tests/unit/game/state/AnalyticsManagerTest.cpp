/*
 * Checks that the manager switches analytics collection on when the dependency check reports 0,
 * and otherwise logs the status and leaves collection alone.
 */
#include <gtest/gtest.h>

#include "game/state/AnalyticsManager.h"
#include "platform/services/Services.h"
#include "tests/unit/platform/runtime/RuntimeFixture.h"

namespace fen::test {
namespace {

class AnalyticsManagerTest : public RuntimeFixture {
protected:
    // The analytics service outlives the test, so its state is reset before the runtime goes down.
    void TearDown() override {
        Services::analytics().reset();
        RuntimeFixture::TearDown();
    }
    // Collection and status are set before the scene loads the manager, which acts on them. The
    // wait lets the check finish before a test reads the result.
    void startWithStatus(int status) {
        Services::analytics().reset();
        Services::analytics().setCollectionEnabled(false);
        Services::analytics().setDependencyStatus(status);
        loadBuilt([](Scene& s) { s.createRoot("Analytics").addComponent<AnalyticsManager>(); });
        Services::analytics().waitForPendingChecks();
    }
};

TEST_F(AnalyticsManagerTest, AvailableDependenciesSwitchCollectionOn) {
    startWithStatus(0);
    EXPECT_TRUE(Services::analytics().collectionEnabled());
    EXPECT_EQ(Log::count("analytics dependencies"), 0u);
}

TEST_F(AnalyticsManagerTest, AFailedCheckLeavesOneLineWithTheStatusAndCollectionAsItWas) {
    startWithStatus(3);
    EXPECT_FALSE(Services::analytics().collectionEnabled());
    EXPECT_EQ(Log::count("Could not resolve all analytics dependencies: 3"), 1u);
}

}  // namespace
}  // namespace fen::test
