#pragma once
// PeriodStamp: the stored start of a once-a-period reward (the gift chest, the reward calendar, the
// quest board's day), kept under one key as local clock ticks in text. A stored text that is not a
// time stamp reads as 0, "never": the period is over, and the next renewal stores a proper stamp.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace fen {

class PeriodStamp {
public:
    PeriodStamp(std::string_view key, std::string_view absent) : key(key), absent(absent) {}

    // The main menu's gift chest.
    static PeriodStamp giftChest();
    // The reward calendar's day, which the daily quest board's day runs on too.
    static PeriodStamp rewardDay();

    // The stored stamp; `notAStamp` is given the stored text when it is not one.
    std::uint64_t read(const std::function<void(const std::string& stored)>& notAStamp) const;
    // Stores the clock's now as the period's start and returns it.
    std::uint64_t renew() const;

private:
    std::string_view key;
    std::string_view absent;
};

}  // namespace fen
