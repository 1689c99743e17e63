/*
 * Fixes the text shown for numbers: floats take the shortest decimal form, without an exponent,
 * and integers print as they are.
 */
#include <gtest/gtest.h>

#include "game/state/TextFormat.h"

namespace fen {
namespace {

TEST(TextFormat, FloatsInTheirShortestFormIntegersPlain) {
    struct Case {
        float value;
        const char* shown;
    };
    // 0.7f is stored as roughly 0.69999999, yet shows as 0.7; negative zero loses its sign.
    for (const Case& c : {Case{95.0f, "95"}, Case{96.5f, "96.5"}, Case{1000.0f, "1000"}, Case{0.1f, "0.1"},
                          Case{-0.0f, "0"}, Case{1e7f, "10000000"}, Case{0.7f, "0.7"}})
        EXPECT_EQ(formatNumber(c.value), c.shown) << c.value;
    EXPECT_EQ(formatNumber(-5), "-5");
    EXPECT_EQ(formatPair(95.0f, 100.0f), "95 / 100");
    EXPECT_EQ(formatPair(3, 10), "3 / 10");
}

}  // namespace
}  // namespace fen
