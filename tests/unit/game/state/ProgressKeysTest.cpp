/*
 * Pins the exact text of the numbered save keys, because a value stored under one spelling is not
 * found under another.
 */
#include "game/state/ProgressKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fen {
namespace {

TEST(ProgressKeys, NumberedKeysUsePlainDecimal) {
    struct Case {
        std::string built;
        const char* expected;
    };
    // Zero and two-digit numbers show that no padding is added, and click1rewrd keeps its odd
    // spelling since the key is matched as text.
    const std::vector<Case> cases = {
        {busStatusKey(2), "Bus2Status"},         {busStatusKey(5), "Bus5Status"},
        {skillLockedKey(1), "SkillLocked1"},     {skillLockedKey(3), "SkillLocked3"},
        {skillPriceKey(0), "SkillPrice0"},       {skillPriceKey(4), "SkillPrice4"},
        {taskCompletedKey(1), "Task1Completed"}, {taskCompletedKey(5), "Task5Completed"},
        {calendarSlotKey(1), "click1rewrd"},     {calendarSlotKey(7), "click7rewrd"},
        {busStatusKey(10), "Bus10Status"},       {calendarSlotKey(0), "click0rewrd"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
}

}  // namespace
}  // namespace fen
