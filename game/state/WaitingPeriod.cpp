/*
 * Works out how much of a waiting period is left and turns it into clock text. The float that
 * remainingSeconds returns is what isOver and the two formatters take, and both formatters split
 * it through clockface. Stamps pass between text and ticks through parseStamp and stampText.
 * Nothing is kept between calls.
 */
#include "game/state/WaitingPeriod.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace fen {

namespace {

constexpr std::uint64_t ticksPerMillisecond = 10'000;

struct Clockface {
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

// Whole units of a float that may be far outside the int range in a badly set scene.
std::int64_t truncated(float value) {
    // Just under the 64-bit limit of about 9.22e18, since casting a float beyond the range of the
    // integer type is undefined.
    constexpr float limit = 9.0e18f;
    return static_cast<std::int64_t>(std::clamp(value, -limit, limit));
}

Clockface clockface(float remaining) {
    std::int64_t hours = truncated(remaining) / 3600;
    // For 3725 s, one hour is taken off and 125 s stay, giving 2 minutes and 5 seconds, or
    // "1:02:05".
    float withinHour = remaining - 3600.0f * static_cast<float>(hours);
    std::int64_t minutes = truncated(withinHour) / 60;
    // Halves round up, so a remainder of 59.5 s or more shows as 60.
    std::int64_t seconds = truncated(std::floor(std::fmod(withinHour, 60.0f) + 0.5f));
    return {hours, minutes, seconds};
}

std::string twoDigits(std::int64_t value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

const std::vector<std::string>& enumNames(TickCount) {
    static const std::vector<std::string> none;
    return none;
}

float WaitingPeriod::remainingSeconds(std::int64_t nowTicks, std::uint64_t stampTicks, float periodMinutes) {
    std::uint64_t elapsedTicks = static_cast<std::uint64_t>(nowTicks) - stampTicks;
    std::uint64_t elapsedMilliseconds = elapsedTicks / ticksPerMillisecond;
    // With a period of 10 minutes and 3,000,000,000 ticks gone, 300000 ms have elapsed and (600000
    // - 300000) / 1000 leaves 300 s.
    return (periodMinutes * 60000.0f - static_cast<float>(elapsedMilliseconds)) / 1000.0f;
}

std::string WaitingPeriod::minutesAndSeconds(float remaining) {
    Clockface face = clockface(remaining);
    return twoDigits(face.minutes) + ":" + twoDigits(face.seconds);
}

std::string WaitingPeriod::hoursMinutesAndSeconds(float remaining) {
    Clockface face = clockface(remaining);
    return std::to_string(face.hours) + ":" + twoDigits(face.minutes) + ":" + twoDigits(face.seconds);
}

std::optional<std::uint64_t> WaitingPeriod::parseStamp(std::string_view text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that is not a digit, so "12x" fails on the end
    // check, while a number beyond 64 bits fails on the error.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::string WaitingPeriod::stampText(std::uint64_t ticks) { return std::to_string(ticks); }

}  // namespace fen
