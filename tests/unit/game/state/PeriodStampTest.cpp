/*
 * Checks that a stamp never written reads as 0, that renewing one leaves the other alone, and that
 * unreadable text goes to the callback given to read().
 */
#include "game/state/PeriodStamp.h"

#include <gtest/gtest.h>

#include "platform/prefs/Prefs.h"
#include "tests/unit/platform/runtime/StoreFixture.h"

namespace fen::test {
namespace {

class PeriodStampTest : public StoreFixture {};

// The reward calendar and the daily quest board run on one stored day; the gift chest on its own.
TEST_F(PeriodStampTest, TheCalendarAndTheQuestBoardShareADayAndTheChestKeepsItsOwn) {
    // No unreadable text is stored in this test, so the callback has nothing to report.
    auto silent = [](const std::string&) {};
    EXPECT_EQ(PeriodStamp::rewardDay().read(silent), 0u);
    EXPECT_EQ(PeriodStamp::giftChest().read(silent), 0u);
    const std::uint64_t renewed = PeriodStamp::rewardDay().renew();
    EXPECT_GT(renewed, 0u);
    EXPECT_EQ(PeriodStamp::rewardDay().read(silent), renewed);
    EXPECT_EQ(PeriodStamp::giftChest().read(silent), 0u);
    const std::uint64_t opened = PeriodStamp::giftChest().renew();
    EXPECT_EQ(PeriodStamp::giftChest().read(silent), opened);
    EXPECT_EQ(PeriodStamp::rewardDay().read(silent), renewed);
}

TEST_F(PeriodStampTest, AStoredTextThatIsNoStampReadsAsNeverAndIsTold) {
    // Despite its name, this key is the one rewardDay() reads, not the gift chest's.
    Prefs::setString("LastChestOpen", "yesterday");
    std::string told;
    EXPECT_EQ(PeriodStamp::rewardDay().read([&](const std::string& stored) { told = stored; }), 0u);
    EXPECT_EQ(told, "yesterday");
}

}  // namespace
}  // namespace fen::test
