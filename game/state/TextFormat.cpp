/*
 * Builds display text for numbers with conversions that ignore the locale, so the decimal sign is
 * a point everywhere.
 */
#include "game/state/TextFormat.h"

#include <charconv>

namespace fen {

std::string formatNumber(int value) { return std::to_string(value); }

std::string formatNumber(float value) {
    if (value == 0.0f) return "0";  // no "-0"
    char text[64];
    // Fixed form keeps exponents out: 1e10 becomes "10000000000", and the largest float's 39
    // digits fit the buffer.
    auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return ec == std::errc() ? std::string(text, end) : std::string("0");
}

std::string formatPair(float value, float maximum) { return formatNumber(value) + " / " + formatNumber(maximum); }

std::string formatPair(int value, int maximum) { return formatNumber(value) + " / " + formatNumber(maximum); }

}  // namespace fen
