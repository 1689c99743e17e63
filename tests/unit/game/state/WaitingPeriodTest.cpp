/*
 * Checks the countdown between a stored time stamp and now, in ticks of 100 ns. The remaining
 * seconds are worked out first, then tested for being over, and while they are not they are
 * formatted in two ways, for the gift chest and for the calendar. Stamps travel as unsigned
 * decimal text, so parsing is checked separately for range and for stray characters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/state/WaitingPeriod.h"

namespace fen {
namespace {

constexpr std::int64_t now = 639079632000000000;  // 2026-03-01 12:00 local
constexpr std::int64_t ticksPerSecond = 10'000'000;
// The period is given in minutes: 1440 of them make a day.
constexpr float day = 1440.0f;

struct Case {
    const char* what;
    std::int64_t sinceStamp;  // ticks from the stamp to now (negative: the clock was set back)
    bool over;
    const char* chest;     // the gift chest's minutes and seconds
    const char* calendar;  // the calendar's hours, minutes and seconds
};

TEST(WaitingPeriod, CountsDownADayAndEndsBelowZero) {
    // The seconds are rounded on their own without carrying into the minutes: 86399.984 s left
    // gives 23 hours, 59 minutes and 59.98 s, shown as 59:60. With 37234 tenths, 3723.4 s are
    // left, which is 1:02:03.
    const Case cases[] = {
        {"a frame after the stamp (15.6 ms): the seconds round up", 156'250, false, "59:60", "23:59:60"},
        {"0.6 s after the stamp", 6'000'000, false, "59:59", "23:59:59"},
        {"exactly 23 hours left: the hours are not shown", 3600 * ticksPerSecond, false, "00:00", "23:00:00"},
        {"1 hour, 2 minutes and 3.4 seconds left", 86400 * ticksPerSecond - 37234 * (ticksPerSecond / 10), false,
         "02:03", "1:02:03"},
        {"one second left", 86399 * ticksPerSecond, false, "00:01", "0:00:01"},
        {"exactly zero left is still waiting", 86400 * ticksPerSecond, false, "00:00", "0:00:00"},
        {"10 ms past the end", 86400 * ticksPerSecond + 100'000, true, "", ""},
        {"sub-millisecond past the end does not count yet", 86400 * ticksPerSecond + 9'999, false, "00:00", "0:00:00"},
        {"the clock set a day back", -86400 * ticksPerSecond, true, "", ""},
        {"the clock set one tick back", -1, true, "", ""},
    };
    for (const Case& c : cases) {
        // A negative sinceStamp puts the stamp after now, which is expected to end the wait
        // instead of prolonging it.
        std::uint64_t stamp = static_cast<std::uint64_t>(now - c.sinceStamp);
        float remaining = WaitingPeriod::remainingSeconds(now, stamp, day);
        // Over means strictly below zero. 9,999 ticks past the end are 0.9999 ms and still count
        // as zero left, so the wait holds.
        EXPECT_EQ(WaitingPeriod::isOver(remaining), c.over) << c.what << ": " << remaining;
        if (c.over) continue;
        EXPECT_EQ(WaitingPeriod::minutesAndSeconds(remaining), c.chest) << c.what;
        EXPECT_EQ(WaitingPeriod::hoursMinutesAndSeconds(remaining), c.calendar) << c.what;
    }
}

TEST(WaitingPeriod, NeverOpenedMeansReadyAndThePeriodIsSceneData) {
    EXPECT_TRUE(WaitingPeriod::isOver(WaitingPeriod::remainingSeconds(now, 0, day)));
    // A one-minute period set on the scene: 59 s after the stamp one second is left.
    float remaining = WaitingPeriod::remainingSeconds(now, now - 59 * ticksPerSecond, 1.0f);
    EXPECT_FLOAT_EQ(remaining, 1.0f);
    EXPECT_EQ(WaitingPeriod::minutesAndSeconds(remaining), "00:01");
}

TEST(WaitingPeriod, StampsAreUnsignedDecimalDigitsOnly) {
    struct Stamp {
        const char* text;
        bool valid;
        std::uint64_t value;
    };
    // The largest 64-bit value is accepted and one more is refused instead of wrapping. Signs and
    // leading spaces are refused too, although the C library's strtoull would take them.
    const Stamp stamps[] = {
        {"0", true, 0},
        {"639079632000000000", true, 639079632000000000},
        {"18446744073709551615", true, std::numeric_limits<std::uint64_t>::max()},
        {"18446744073709551616", false, 0},
        {"", false, 0},
        {"abc", false, 0},
        {"12x", false, 0},
        {"-5", false, 0},
        {" 5", false, 0},
        {"+5", false, 0},
    };
    for (const Stamp& s : stamps) {
        auto parsed = WaitingPeriod::parseStamp(s.text);
        EXPECT_EQ(parsed.has_value(), s.valid) << '"' << s.text << '"';
        if (parsed && s.valid) {
            EXPECT_EQ(*parsed, s.value) << s.text;
        }
    }
    EXPECT_EQ(WaitingPeriod::stampText(639079632000000000), "639079632000000000");
}

}  // namespace
}  // namespace fen
