/*
 * Exercises the arithmetic of a currency balance held in the preference store. The tables write a
 * starting balance straight to the store, act through a purse, and then check both the returned
 * result and what was stored, so neither can drift from the other. Amounts are wider than the
 * balance, and results are held to the int range.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/state/Purse.h"
#include "platform/prefs/Prefs.h"
#include "tests/unit/platform/runtime/StoreFixture.h"

namespace fen::test {
namespace {

class PurseTest : public StoreFixture {};

TEST_F(PurseTest, EarningStaysWithinTheIntRange) {
    struct Case {
        int stored;
        long long gain;
        int expected;
    };
    // INT_MAX plus LLONG_MAX does not even fit in a long long, so the limit has to be applied
    // without first forming the plain sum.
    const Case cases[] = {
        {100, 50, 150},
        {INT_MAX, 1, INT_MAX},
        {INT_MAX - 10, 100, INT_MAX},
        {INT_MAX, LLONG_MAX, INT_MAX},
        {INT_MIN, -1, INT_MIN},
        {INT_MIN, LLONG_MIN, INT_MIN},
        {-1, INT_MAX, INT_MAX - 1},
        {INT_MIN, INT_MAX, -1},
        {5, -20, -15},
    };
    for (const Case& c : cases) {
        Prefs::setInt("Cash", c.stored);
        EXPECT_EQ(Purse::cash().earn(c.gain), c.expected) << c.stored << " + " << c.gain;
        EXPECT_EQ(Prefs::getInt("Cash"), c.expected);
    }
}

TEST_F(PurseTest, SpendingTakesOnlyWhatThePurseCovers) {
    struct Case {
        int stored;
        long long price;
        bool bought;
        int expected;
    };
    // A price equal to the balance is covered, 100 - 100 = 0, and a price of zero succeeds without
    // changing it. Negative prices are refused, or spending would add money.
    const Case cases[] = {
        {100, 40, true, 60},    {100, 100, true, 0},         {100, 101, false, 100},
        {100, 0, true, 100},    {100, -5, false, 100},       {INT_MIN, 1, false, INT_MIN},
        {0, INT_MIN, false, 0}, {INT_MAX, INT_MAX, true, 0}, {-50, 10, false, -50},
    };
    for (const Case& c : cases) {
        Prefs::setInt("Diamond", c.stored);
        EXPECT_EQ(Purse::diamonds().trySpend(c.price), c.bought) << c.stored << " - " << c.price;
        EXPECT_EQ(Prefs::getInt("Diamond"), c.expected) << c.stored << " - " << c.price;
    }
}

TEST_F(PurseTest, AnAbsentKeyStartsFromItsDefault) {
    EXPECT_EQ(Purse("Coins", 7).earn(3), 10);
    EXPECT_EQ(Purse::cash().amount(), 0);
    EXPECT_EQ(Purse::sum(INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(Purse::sum(LLONG_MIN, LLONG_MIN), INT_MIN);
}

}  // namespace
}  // namespace fen::test
