#pragma once
// WaitingPeriod: the arithmetic of the game's once-a-period rewards (the gift chest, the reward
// calendar, the quest board's day). A period starts at a stored stamp of local clock ticks (100 ns
// since 0001-01-01) and lasts a number of minutes; a clock that reads earlier than the stamp wraps
// to a huge elapsed time, so setting the clock back makes the reward ready at once.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fen {

// A tick count as reflection carries it: the console reads it as a plain number. (Reflection has no
// 64-bit integer kind; an enum without names travels as one.)
enum class TickCount : std::uint64_t {};
const std::vector<std::string>& enumNames(TickCount);

class WaitingPeriod {
public:
    // Seconds left: (minutes × 60000 − elapsed ms) / 1000 in single precision, where the elapsed
    // milliseconds are (now − stamp) / 10000 in unsigned 64-bit arithmetic.
    static float remainingSeconds(std::int64_t nowTicks, std::uint64_t stampTicks, float periodMinutes);
    // Over once the remaining seconds are below 0; exactly 0 is still waiting.
    static bool isOver(float remainingSeconds) { return remainingSeconds < 0.0f; }

    // "MM:SS" within the current hour, as the gift chest shows it (seconds rounded, so "59:60").
    static std::string minutesAndSeconds(float remainingSeconds);
    // "H:MM:SS", as the calendar and the quest board show it.
    static std::string hoursMinutesAndSeconds(float remainingSeconds);

    // A stored stamp: unsigned decimal digits only; anything else is not a stamp.
    static std::optional<std::uint64_t> parseStamp(std::string_view text);
    static std::string stampText(std::uint64_t ticks);
};

}  // namespace fen
