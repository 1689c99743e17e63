/*
 * Holds the quest days as one constant table and hands out pointers into it, so callers share
 * read-only data that lives as long as the program and is never freed.
 */
#include "game/daily/QuestDay.h"

#include "game/state/ProgressKeys.h"

namespace fen {

namespace {

const std::array<QuestDay, 4> questDays{{
    {keys::RabbitsKilled,
     10,
     3000.0f,
     keys::FoxKilled,
     10,
     30,
     5000.0f,
     {100, 120, 100, 120, 120},
     {10, 20, 10, 20, 20}},
    {keys::FoxKilled, 10, 2500.0f, keys::IbexKilled, 10, 30, 5000.0f, {150, 200, 150, 200, 300}, {30, 50, 30, 40, 60}},
    {keys::FoxKilled, 12, 2500.0f, keys::DeerKilled, 15, 40, 6000.0f, {150, 200, 150, 200, 300}, {30, 50, 30, 50, 60}},
    {keys::RabbitsKilled,
     15,
     2000.0f,
     keys::PigKilled,
     10,
     50,
     5000.0f,
     {100, 120, 100, 200, 300},
     {10, 20, 10, 40, 50}},
}};

}  // namespace

const QuestDay* QuestDay::of(int day) {
    // Tested before the cast: day 0 would become -1 and then a huge unsigned index, while day 4
    // reaches index 3.
    return day >= 1 && day <= static_cast<int>(questDays.size()) ? &questDays[static_cast<std::size_t>(day - 1)]
                                                                 : nullptr;
}

}  // namespace fen
