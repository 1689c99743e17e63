#pragma once
// DailyQuestScript: the daily quest board. Five task slots (1 and 3: kills of the day's two
// species, 4: every animal killed, 2 and 5: distance points) with targets and cash and diamond
// rewards from a four-day cycle; the day moves on each time the waiting period runs out, and a
// countdown shows the time left. Completion belongs to the slot and is permanent.
//
// Each frame, in the gameplay scene, it adds distance points while the on-screen joystick is dragged
// (5 a second, 10 in run mode), tests the day switch and shows the countdown. The hunted animals call
// UpdateTaskWithKills after their kills. It must sit on an object that stays active for the whole
// scene; its panel may be shown and hidden beneath it.
//
// The menu's board counts nothing: it starts when the board is first opened and tests the stored
// counts each time it builds a day.
//
// Board layout: TotalDays[d - 1] is the panel of day d; its children 0..4 are the task rows; in a
// row, child 1 is the pending mark, child 2 the progress text, child 3 the done mark and child 4 the
// collect control (which calls GetReward with its task number and hides itself, so it pays once).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/daily/QuestDay.h"
#include "game/state/QuestProgress.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace fen {

class DailyQuestScript : public Component, public QuestProgress {
public:
    Ref<Text> chestTimer;
    float TimeInMintues = 1440.0f;
    std::uint64_t lastChestOpen = 0;
    std::vector<Ref<GameObject>> TotalDays;
    int DayNo = 1;
    Ref<GameObject> CurrentDay;
    int CompleteQuestNo = 0;
    float TotalCompleteQuest = 0.0f;
    int Cash = 0;
    int Diamond = 0;

    Ref<Text> TargertText1, TargertText2, TargertText3, TargertText4, TargertText5;
    int Task1Completed = 0, Task2Completed = 0, Task3Completed = 0, Task4Completed = 0, Task5Completed = 0;
    int Task1Target = 0, Task3Target = 0, Task4Target = 0;
    int CurrentTask1 = 0, CurrentTask3 = 0, CurrentTask4 = 0;
    float CurrentTask2 = 0.0f, CurrentTask5 = 0.0f;
    float Task2Target = 0.0f, Task5Target = 0.0f;
    int RewardCoinsTask1 = 0, RewardCoinsTask2 = 0, RewardCoinsTask3 = 0, RewardCoinsTask4 = 0, RewardCoinsTask5 = 0;
    int RewardDiamondTask1 = 0, RewardDiamondTask2 = 0, RewardDiamondTask3 = 0, RewardDiamondTask4 = 0,
        RewardDiamondTask5 = 0;

    void start() override;
    void update() override;

    // Shows the stored day's panel only, binds its progress texts and builds its board.
    void HideAllDays();
    void SetQuestTaskDayWaise(int DayNo);
    // Reloads counts and targets, completes what is reached (in task order), refreshes the texts.
    void UpdateTaskWithKills() override;
    // Shows the collect control of the task completed last.
    void CollectBtnTrue();
    void GetReward(int val);
    // Moves to the next day when the waiting period is over; true when it did.
    bool isChestReady();

    static void reflect(Reflection<DailyQuestScript>& r);

private:
    static constexpr int taskCount = QuestDay::taskCount;

    void countDistance();
    float remainingSeconds() const;
    void readProgress();
    // Counts from the store and targets from the day's table row.
    void loadDay(const QuestDay& day);
    void completeTask(int task);
    void refreshText(int task);
    void refreshTexts();
    // Row of task k (1..5) on the panel on show, and one of its children.
    GameObject* rowPart(int task, std::size_t part) const;
    void showRowPart(int task, std::size_t part, bool shown);
    void showBalances() const;

    int& completedFlag(int task);
    // Count and target of a task as whole numbers, distance points cut toward zero.
    int shownCount(int task) const;
    int shownTarget(int task) const;
    bool reached(int task) const;

    // Whether a day of the table has set the targets; against none a task cannot be reached.
    bool targetsLoaded = false;
    bool reportedDay = false;
};

}  // namespace fen
