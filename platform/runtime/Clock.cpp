/*
 * Gives local time either from the system or from a pinned value that set() starts and advance()
 * moves; advance() does nothing while unpinned.
 */
#include "platform/runtime/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace fen {

std::int64_t Clock::nowTicks() {
    if (pinned) return pinnedTicks;
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    std::int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC: two hours ahead adds 7,200 * 10,000,000 ticks.
    return unixEpochTicks + ticks + static_cast<std::int64_t>(local.tm_gmtoff) * ticksPerSecond;
}

void Clock::set(std::int64_t ticks) {
    pinned = true;
    pinnedTicks = ticks;
    pendingFraction = 0.0;
}

void Clock::advance(double seconds) {
    if (!pinned) return;
    // Whole ticks move the clock; the remainder is carried so that many small steps add up exactly.
    double ticks = seconds * static_cast<double>(ticksPerSecond) + pendingFraction;
    // A step of 1/60 s is 166,666.67 ticks: the clock moves 166,667 and carries about -0.33.
    double whole = std::round(ticks);
    pendingFraction = ticks - whole;
    pinnedTicks += static_cast<std::int64_t>(whole);
}

void Clock::useSystem() { pinned = false; }

}  // namespace fen
