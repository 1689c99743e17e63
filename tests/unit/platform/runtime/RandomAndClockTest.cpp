/*
 * Checks the bounds and repeatability of Random and the exactness of a pinned Clock. Both keep
 * static state, so the tests seed or set it before relying on it.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/runtime/Clock.h"
#include "platform/runtime/Random.h"

namespace fen {
namespace {

TEST(Random, WholeNumbersExcludeTheUpperBoundFloatsIncludeBoth) {
    Random::seed(7);
    std::set<int> seen;
    // With 2000 draws over five values, missing one by chance is practically impossible.
    for (int i = 0; i < 2000; ++i) seen.insert(Random::range(15, 20));
    EXPECT_EQ(seen, (std::set<int>{15, 16, 17, 18, 19}));
    // An empty range returns its lower bound.
    EXPECT_EQ(Random::range(5, 5), 5);
    for (int i = 0; i < 2000; ++i) {
        float f = Random::range(0.1f, 0.2f);
        ASSERT_GE(f, 0.1f);
        ASSERT_LE(f, 0.2f);
    }
}

TEST(Random, TheSameSeedGivesTheSameDraws) {
    Random::seed(1);
    int a = Random::range(0, 1000);
    float b = Random::range(0.0f, 1.0f);
    // Reseeding restarts the sequence, so the draws must be repeated in the same order and kinds.
    Random::seed(1);
    EXPECT_EQ(Random::range(0, 1000), a);
    EXPECT_EQ(Random::range(0.0f, 1.0f), b);
}

TEST(Clock, PinnedClockMovesByExactTicks) {
    Clock::set(639079632000000000);
    for (int i = 0; i < 64; ++i) Clock::advance(1.0 / 64.0);
    EXPECT_EQ(Clock::nowTicks(), 639079632000000000 + Clock::ticksPerSecond);
    // Three thirds must make exactly one more second; a fraction lost in a step would show here.
    for (int i = 0; i < 3; ++i) Clock::advance(1.0 / 3.0);
    EXPECT_EQ(Clock::nowTicks(), 639079632000000000 + 2 * Clock::ticksPerSecond);
    Clock::useSystem();
    // The system clock reads as a date after 2020 and before 2100.
    EXPECT_GT(Clock::nowTicks(), 637134336000000000);
    EXPECT_LT(Clock::nowTicks(), 662380416000000000);
}

}  // namespace
}  // namespace fen
