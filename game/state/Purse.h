#pragma once
// Purse: the one place that changes a stored balance or counter ("Cash", "Diamond", the kill
// counters, levels and prices). Amounts stay within the int range: a full purse stays full and an
// absurd stored amount never wraps round into its opposite.

#include <string>
#include <string_view>

namespace fen {

class Purse {
public:
    // The amount kept under `key`, read as `defaultValue` while the key is absent.
    Purse(std::string_view key, int defaultValue = 0);
    static Purse cash();
    static Purse diamonds();

    int amount() const;
    // Adds `gain` (a loss when negative) and stores the new amount, which it returns.
    int earn(long long gain);
    // Takes `price` when the amount covers it and the price is not negative, and returns true;
    // otherwise changes nothing and returns false.
    bool trySpend(long long price);

    // a + b within the int range, for amounts a component keeps before it stores them.
    static int sum(long long a, long long b);

private:
    std::string key;
    int defaultValue;
};

}  // namespace fen
