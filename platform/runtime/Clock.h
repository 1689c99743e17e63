#pragma once
// Clock: the device's local date and time as 100-ns ticks since 0001-01-01 00:00 (the system clock
// plus the local UTC offset). The console pins it to a set value that then moves with the frames'
// unscaled time.

#include <cstdint>

namespace fen {

class Clock {
public:
    static constexpr std::int64_t ticksPerSecond = 10'000'000;
    static constexpr std::int64_t unixEpochTicks = 621'355'968'000'000'000;

    static std::int64_t nowTicks();

    // Pins the clock to `ticks`; from then on it moves only through advance().
    static void set(std::int64_t ticks);
    static void advance(double seconds);
    // Back to the system clock.
    static void useSystem();
    static bool isPinned() { return pinned; }

private:
    static inline bool pinned = false;
    static inline std::int64_t pinnedTicks = 0;
    static inline double pendingFraction = 0.0;
};

}  // namespace fen
