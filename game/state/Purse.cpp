/*
 * Keeps no balance of its own: each read goes back to the stored preference, so two purses made on
 * one key see the same amount, and spending writes through earn.
 */
#include "game/state/Purse.h"

#include <algorithm>
#include <limits>

#include "game/state/ProgressKeys.h"
#include "platform/prefs/Prefs.h"

namespace fen {

Purse::Purse(std::string_view key, int defaultValue) : key(key), defaultValue(defaultValue) {}

Purse Purse::cash() { return Purse(keys::Cash, defaults::Cash); }

Purse Purse::diamonds() { return Purse(keys::Diamond, defaults::Diamond); }

int Purse::amount() const { return Prefs::getInt(key, defaultValue); }

int Purse::earn(long long gain) {
    const int total = sum(amount(), gain);
    Prefs::setInt(key, total);
    return total;
}

bool Purse::trySpend(long long price) {
    // A negative price is refused because negating it below would add to the balance.
    if (price < 0 || amount() < price) return false;
    earn(-price);
    return true;
}

int Purse::sum(long long a, long long b) {
    // Both sides come from ints or small products of them, so the long long sum itself cannot wrap.
    constexpr long long lowest = std::numeric_limits<int>::min();
    constexpr long long highest = std::numeric_limits<int>::max();
    // Clamping twice turns 2147483647 + 5 into 2147483647 instead of a negative amount.
    return static_cast<int>(
        std::clamp(std::clamp(a, lowest, highest) + std::clamp(b, lowest, highest), lowest, highest));
}

}  // namespace fen
