#pragma once
// QuestDay: the targets and rewards of one day of the quest board's four-day cycle. The five task
// slots are the same every day: 1 and 3 count kills of one species each, 4 counts every animal
// killed, 2 and 5 count distance points.

#include <array>
#include <string_view>

namespace fen {

struct QuestDay {
    static constexpr int taskCount = 5;

    std::string_view firstSpeciesKey;
    int firstTarget;
    float distanceTarget2;
    std::string_view secondSpeciesKey;
    int secondTarget;
    int allAnimalsTarget;
    float distanceTarget5;
    // Reward of task k at index k - 1.
    std::array<int, taskCount> cash;
    std::array<int, taskCount> diamonds;

    // Day 1 to 4, or nullptr for any other number.
    static const QuestDay* of(int day);
};

}  // namespace fen
