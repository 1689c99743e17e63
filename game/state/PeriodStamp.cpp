/*
 * Converts a period's start between stored text and a tick count through WaitingPeriod: renew()
 * writes the text that a later read() parses.
 */
#include "game/state/PeriodStamp.h"

#include "game/state/ProgressKeys.h"
#include "game/state/WaitingPeriod.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Clock.h"

namespace fen {

PeriodStamp PeriodStamp::giftChest() { return PeriodStamp(keys::LastChestOpen1, defaults::LastChestOpen1); }

PeriodStamp PeriodStamp::rewardDay() { return PeriodStamp(keys::LastChestOpen, defaults::LastChestOpen); }

std::uint64_t PeriodStamp::read(const std::function<void(const std::string& stored)>& notAStamp) const {
    std::string stored = Prefs::getString(key, absent);
    if (auto stamp = WaitingPeriod::parseStamp(stored)) return *stamp;
    // Called without a test, so the caller must pass a callable: an empty std::function would
    // throw here.
    notAStamp(stored);
    return 0;
}

std::uint64_t PeriodStamp::renew() const {
    auto now = static_cast<std::uint64_t>(Clock::nowTicks());
    Prefs::setString(key, WaitingPeriod::stampText(now));
    return now;
}

}  // namespace fen
