#include <gtest/gtest.h>

#include "game/gameplay/LevelProgress.h"

namespace fen::test {
namespace {

using Notice = LevelProgress::Notice;

struct Case {
    int completed;
    int unlocked;
    int nextLevel;
    int nextUnlocked;
    bool stored;
    Notice notice;
    int levelsLeft;
};

class LevelProgressTest : public ::testing::TestWithParam<Case> {};

TEST_P(LevelProgressTest, MovesTheStoredProgressOn) {
    const Case& c = GetParam();
    LevelProgress next = LevelProgress::afterCompletion(c.completed, c.unlocked);
    EXPECT_EQ(next.currentLevel, c.nextLevel);
    EXPECT_EQ(next.totalLevels, c.nextUnlocked);
    EXPECT_EQ(next.stored, c.stored);
    EXPECT_EQ(next.notice, c.notice);
    if (c.notice == Notice::ShowCount) {
        EXPECT_EQ(next.levelsLeft, c.levelsLeft);
    }
}

INSTANTIATE_TEST_SUITE_P(Completions, LevelProgressTest,
                         ::testing::Values(
                             // The first completion of a new player.
                             Case{1, 1, 2, 2, true, Notice::ShowCount, 19},
                             Case{5, 5, 6, 6, true, Notice::ShowCount, 15},
                             // A replayed earlier level still unlocks one more.
                             Case{1, 10, 2, 11, true, Notice::ShowCount, 10},
                             Case{20, 20, 21, 21, true, Notice::ShowCount, 0},
                             // Everything unlocked: the notice goes, the count stays.
                             Case{12, 21, 13, 21, true, Notice::Hide, 0}, Case{21, 21, 22, 21, true, Notice::Hide, 0},
                             // Above the free mode nothing moves.
                             Case{22, 21, 22, 21, false, Notice::Keep, 0},
                             // A count below zero counts up from zero.
                             Case{3, -2147483647 - 1, 4, 1, true, Notice::ShowCount, 20}));

}  // namespace
}  // namespace fen::test
