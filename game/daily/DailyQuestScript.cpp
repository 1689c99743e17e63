/*
 * Runs the quest board on progress kept in Prefs, which is how kill counts written elsewhere reach
 * it. start and each day change go through HideAllDays, which picks the panel, binds its texts and
 * lets SetQuestTaskDayWaise load rewards and set the marks. UpdateTaskWithKills re-reads the
 * store, reloads counts and targets and hands newly reached tasks to completeTask; dragging the
 * joystick leads there too, through countDistance. Many methods read back what another has just
 * stored, so values must be saved before the next call.
 */
#include "game/daily/DailyQuestScript.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/gameplay/GameplayHandlerScript.h"
#include "game/state/PeriodStamp.h"
#include "game/state/ProgressKeys.h"
#include "game/state/Purse.h"
#include "game/state/TextFormat.h"
#include "game/state/WaitingPeriod.h"
#include "platform/engine/Engine.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/services/Services.h"

namespace fen {

namespace {

// Points gained per second of dragging the joystick; run mode earns at double the rate.
constexpr float walkPointsPerSecond = 5.0f;
constexpr float runPointsPerSecond = 10.0f;
// After this day the cycle starts again at day 1.
constexpr int lastDay = 4;

// Child positions inside a task row, as rowPart takes them. They must match the order of the row's
// children in the scene.
constexpr std::size_t pendingMark = 1;
constexpr std::size_t progressText = 2;
constexpr std::size_t doneMark = 3;
constexpr std::size_t collectControl = 4;

using TextField = Ref<Text> DailyQuestScript::*;
using IntField = int DailyQuestScript::*;

// These tables of member pointers let loops reach the numbered fields by task: element 0 belongs
// to task 1, so an entry out of order would give a task another one's text, flag or reward.
constexpr std::array<TextField, 5> progressTexts{&DailyQuestScript::TargertText1, &DailyQuestScript::TargertText2,
                                                 &DailyQuestScript::TargertText3, &DailyQuestScript::TargertText4,
                                                 &DailyQuestScript::TargertText5};
constexpr std::array<IntField, 5> completedFlags{&DailyQuestScript::Task1Completed, &DailyQuestScript::Task2Completed,
                                                 &DailyQuestScript::Task3Completed, &DailyQuestScript::Task4Completed,
                                                 &DailyQuestScript::Task5Completed};
constexpr std::array<IntField, 5> cashRewards{&DailyQuestScript::RewardCoinsTask1, &DailyQuestScript::RewardCoinsTask2,
                                              &DailyQuestScript::RewardCoinsTask3, &DailyQuestScript::RewardCoinsTask4,
                                              &DailyQuestScript::RewardCoinsTask5};
constexpr std::array<IntField, 5> diamondRewards{
    &DailyQuestScript::RewardDiamondTask1, &DailyQuestScript::RewardDiamondTask2, &DailyQuestScript::RewardDiamondTask3,
    &DailyQuestScript::RewardDiamondTask4, &DailyQuestScript::RewardDiamondTask5};

// Turns a task or day number counted from 1 into an index from 0. The number must be at least 1,
// since 0 would wrap round to a huge index.
std::size_t slot(int task) { return static_cast<std::size_t>(task - 1); }

// Distance points shown as a whole number, cut toward zero (saturating for absurd stored values).
int wholePoints(float points) {
    // The limit lies below the int maximum of 2,147,483,647, so the cast fits even for an infinite
    // value; 12.9 becomes 12.
    constexpr float limit = 2.0e9f;
    return static_cast<int>(std::trunc(std::clamp(points, -limit, limit)));
}

void setText(Text* text, const std::string& value) {
    if (text) text->text = value;
}

// Gives null when the type has no field of that name or the field holds no Text; setText then does
// nothing.
Text* textField(const Component& owner, const ComponentType& type, std::string_view name) {
    const FieldInfo* field = type.findField(name);
    return field ? dynamic_cast<Text*>(field->get(owner).asObject()) : nullptr;
}

}  // namespace

// The time stamp is loaded before the first update, which measures the waiting period from it.
void DailyQuestScript::start() {
    lastChestOpen = PeriodStamp::rewardDay().read([](const std::string& stored) {
        Log::warning("DailyQuestScript: LastChestOpen \"" + stored + "\" is not a time stamp; counting it as never");
    });
    HideAllDays();
}

// Distance is counted before the day test, so points gained in the frame of a day change are still
// tested against the old day's targets.
void DailyQuestScript::update() {
    if (OnScreenJoystick::IsDis) countDistance();
    if (!isChestReady())
        if (Text* timer = chestTimer.get()) timer->text = WaitingPeriod::hoursMinutesAndSeconds(remainingSeconds());
}

void DailyQuestScript::countDistance() {
    // A frame of 0.02 seconds adds 0.1 points walking and 0.2 running.
    float gained = Time::deltaTime() * (OnScreenJoystick::DoubleDis ? runPointsPerSecond : walkPointsPerSecond);
    // A completed distance task stops growing, while the other may still count on.
    if (Task2Completed == 0) CurrentTask2 += gained;
    if (Task5Completed == 0) CurrentTask5 += gained;
    refreshText(2);
    refreshText(5);
    // Both counts are saved before UpdateTaskWithKills, because loadDay overwrites the fields from
    // the store and would otherwise drop this frame's gain.
    Prefs::setFloat(keys::Distance2, CurrentTask2);
    Prefs::setFloat(keys::Distance5, CurrentTask5);
    UpdateTaskWithKills();
}

float DailyQuestScript::remainingSeconds() const {
    return WaitingPeriod::remainingSeconds(Clock::nowTicks(), lastChestOpen, TimeInMintues);
}

// More than a query: once the period is over, the call itself moves the day on, so a second call
// straight after it finds a new period running. While time remains it changes nothing and returns
// false.
bool DailyQuestScript::isChestReady() {
    if (!WaitingPeriod::isOver(remainingSeconds())) return false;
    int stored = Prefs::getInt(keys::DayNo, defaults::DayNo);
    // A stored 2 becomes 3, and a stored 4 or more becomes 1.
    DayNo = stored >= lastDay ? 1 : stored + 1;
    // Stored before HideAllDays, which reads the day back from Prefs and would otherwise rebuild
    // the old one.
    Prefs::setInt(keys::DayNo, DayNo);
    HideAllDays();
    // The new stamp restarts the countdown; with the old one kept, the next update would move on
    // another day.
    lastChestOpen = PeriodStamp::rewardDay().renew();
    return true;
}

// Rebuilds the board for the stored day. Every panel is switched off first, so at most the current
// day's is left on.
void DailyQuestScript::HideAllDays() {
    for (const Ref<GameObject>& day : TotalDays)
        if (GameObject* panel = day.get()) panel->setActive(false);
    DayNo = Prefs::getInt(keys::DayNo, defaults::DayNo);
    // Day 1 takes TotalDays[0]. A day outside the list leaves CurrentDay null, and the row helpers
    // then find nothing to change.
    CurrentDay = DayNo >= 1 && DayNo <= static_cast<int>(TotalDays.size()) ? TotalDays[slot(DayNo)] : nullptr;
    if (GameObject* panel = CurrentDay.get()) {
        panel->setActive(true);
        // Clearing the mark lets a later missing panel be reported again; while it is set, the
        // warning is not repeated.
        reportedDay = false;
    } else if (!reportedDay) {
        reportedDay = true;
        Log::warning("DailyQuestScript on " + gameObject().path() + ": no day panel for DayNo " + formatNumber(DayNo));
    }
    // The texts belong to the panel on show, so they are bound anew after CurrentDay changes. A
    // text that is not found becomes null and is skipped when texts are refreshed.
    for (int task = 1; task <= taskCount; ++task) {
        GameObject* text = rowPart(task, progressText);
        this->*progressTexts[slot(task)] = text ? text->getComponent<Text>() : nullptr;
    }
    SetQuestTaskDayWaise(DayNo);
    // The menu's board counts nothing itself: it tests the counts stored in play whenever it is
    // built, so that what was earned there can be collected here.
    if (activeSceneIndex() == Runtime::mainMenuScene) UpdateTaskWithKills();
}

// Loads the day's rewards, then either lays out a fresh board, when no task has been completed, or
// restores the marks of the finished ones. A day without a table row keeps the rewards already
// loaded.
void DailyQuestScript::SetQuestTaskDayWaise(int day) {
    TotalCompleteQuest = Prefs::getFloat(keys::TotalCompleteQuest, defaults::TotalCompleteQuest);
    const QuestDay* row = QuestDay::of(day);
    if (row)
        for (int task = 1; task <= taskCount; ++task) {
            this->*cashRewards[slot(task)] = row->cash[slot(task)];
            this->*diamondRewards[slot(task)] = row->diamonds[slot(task)];
        }
    if (TotalCompleteQuest == 0.0f) {
        // A fresh board: no completion test, a count already at its target completes at the next update.
        if (row) loadDay(*row);
        refreshTexts();
        for (int task = 1; task <= taskCount; ++task) {
            showRowPart(task, pendingMark, true);
            showRowPart(task, doneMark, false);
        }
        // With nothing completed there is no last task, and 0 makes CollectBtnTrue return without
        // showing a control.
        Prefs::setInt(keys::CompleteQuestNo, 0);
        Prefs::setFloat(keys::TotalCompleteQuest, 0.0f);
        return;
    }
    readProgress();
    // A total of exactly 5 marks every row done without looking at the flags. From 1 to 4 each row
    // goes by its own flag, and any other value marks none.
    bool allDone = TotalCompleteQuest == 5.0f;
    bool someDone = TotalCompleteQuest == 1.0f || TotalCompleteQuest == 2.0f || TotalCompleteQuest == 3.0f ||
                    TotalCompleteQuest == 4.0f;
    for (int task = 1; task <= taskCount; ++task) {
        bool done = allDone || (someDone && completedFlag(task) == 1);
        if (!done) continue;
        if (!allDone) Log::info("Task" + formatNumber(task));
        showRowPart(task, pendingMark, false);
        showRowPart(task, doneMark, true);
    }
    // This branch has not loaded counts or targets yet; the call does so, tests them and fills the
    // texts.
    UpdateTaskWithKills();
}

void DailyQuestScript::readProgress() {
    CompleteQuestNo = Prefs::getInt(keys::CompleteQuestNo, defaults::CompleteQuestNo);
    for (int task = 1; task <= taskCount; ++task)
        completedFlag(task) = Prefs::getInt(taskCompletedKey(task), defaults::TaskCompleted);
}

// Distance points and kills come from the store, targets from the table row. Fields changed only
// in memory are overwritten here, so callers save first.
void DailyQuestScript::loadDay(const QuestDay& day) {
    CurrentTask1 = Prefs::getInt(day.firstSpeciesKey, 0);
    CurrentTask3 = Prefs::getInt(day.secondSpeciesKey, 0);
    CurrentTask4 = Prefs::getInt(keys::AnimalsKilled, defaults::AnimalsKilled);
    CurrentTask2 = Prefs::getFloat(keys::Distance2, defaults::Distance2);
    CurrentTask5 = Prefs::getFloat(keys::Distance5, defaults::Distance5);
    Task1Target = day.firstTarget;
    Task2Target = day.distanceTarget2;
    Task3Target = day.secondTarget;
    Task4Target = day.allAnimalsTarget;
    Task5Target = day.distanceTarget5;
    // Until this is set the targets may still be 0, and a count of 0 would pass as reached, since
    // 0 >= 0.
    targetsLoaded = true;
}

// Starts from the stored day, total and flags rather than the fields. Tasks with their flag set
// are skipped, so repeated calls do not add a task to the total twice.
void DailyQuestScript::UpdateTaskWithKills() {
    DayNo = Prefs::getInt(keys::DayNo, defaults::DayNo);
    TotalCompleteQuest = Prefs::getFloat(keys::TotalCompleteQuest, defaults::TotalCompleteQuest);
    readProgress();
    // Any other stored day keeps the counts and targets as they are.
    if (const QuestDay* row = QuestDay::of(DayNo)) loadDay(*row);
    if (targetsLoaded)
        for (int task = 1; task <= taskCount; ++task)
            if (completedFlag(task) == 0 && reached(task)) completeTask(task);
    refreshTexts();
}

// Records one task as finished in both the fields and the store. CollectBtnTrue comes last because
// it reads the total and the last task number from Prefs. When one pass completes tasks 1 and 3,
// each gets its control in turn, as the number is stored anew each time.
void DailyQuestScript::completeTask(int task) {
    CompleteQuestNo = task;
    Prefs::setInt(keys::CompleteQuestNo, CompleteQuestNo);
    TotalCompleteQuest += 1.0f;
    Prefs::setFloat(keys::TotalCompleteQuest, TotalCompleteQuest);
    completedFlag(task) = 1;
    Prefs::setInt(taskCompletedKey(task), 1);
    CollectBtnTrue();
}

void DailyQuestScript::CollectBtnTrue() {
    float total = Prefs::getFloat(keys::TotalCompleteQuest, defaults::TotalCompleteQuest);
    int last = Prefs::getInt(keys::CompleteQuestNo, defaults::CompleteQuestNo);
    // Outside these ranges there is no valid last task, and slot would turn a 0 into a bad index.
    if (total < 1.0f || total > 5.0f || last < 1 || last > taskCount) return;
    // Both marks are hidden so that the collect control alone stands for the row's state.
    showRowPart(last, pendingMark, false);
    showRowPart(last, doneMark, false);
    showRowPart(last, collectControl, true);
}

// Adds the reward of task val to both purses, shows the new balances and rebuilds the board. A val
// outside 1 to 5 earns 0 but still goes through the remaining steps.
void DailyQuestScript::GetReward(int val) {
    const bool isTask = val >= 1 && val <= taskCount;
    Cash = Purse::cash().earn(isTask ? this->*cashRewards[slot(val)] : 0);
    Diamond = Purse::diamonds().earn(isTask ? this->*diamondRewards[slot(val)] : 0);
    showBalances();
    SetQuestTaskDayWaise(DayNo);
    AdService& ads = Services::ads();
    // The ad is asked for last, once the reward is added and the board redrawn.
    if (ads.isInterstitialAvailable()) ads.showInterstitial();
}

// The balance texts of the scene's controller: the main menu's four, or the play screen's two. The
// menu controller is reached through its registered fields, so the board needs nothing of its code.
void DailyQuestScript::showBalances() const {
    int scene = activeSceneIndex();
    std::string cash = formatNumber(Cash);
    std::string diamonds = formatNumber(Diamond);
    if (scene == Runtime::mainMenuScene) {
        // The menu's type is looked up by its registered name; if the type, the scene or the
        // component is not found, the texts stay as they were.
        const ComponentType* menu = ComponentRegistry::find("MainMenuScript");
        Scene* loaded = Runtime::current().activeScene();
        const Component* controller = menu && loaded ? loaded->findComponent(*menu, false) : nullptr;
        if (!controller) return;
        setText(textField(*controller, *menu, "CashText"), cash);
        setText(textField(*controller, *menu, "CashTextShop"), cash);
        setText(textField(*controller, *menu, "Diamondtext"), diamonds);
        setText(textField(*controller, *menu, "DiamondTextShop"), diamonds);
    } else if (scene == Runtime::gameplayScene) {
        GameplayHandlerScript* controller = findObjectOfType<GameplayHandlerScript>();
        if (!controller) return;
        setText(controller->CashText.get(), cash);
        setText(controller->DiamondText.get(), diamonds);
    }
}

// A task whose text was not bound is skipped by setText.
void DailyQuestScript::refreshText(int task) {
    setText((this->*progressTexts[slot(task)]).get(), formatPair(shownCount(task), shownTarget(task)));
}

void DailyQuestScript::refreshTexts() {
    for (int task = 1; task <= taskCount; ++task) refreshText(task);
}

// Follows panel, row and part in turn and gives null as soon as one is missing, so callers need
// not check for a current day. Task 3 is child 2 of the panel.
GameObject* DailyQuestScript::rowPart(int task, std::size_t part) const {
    GameObject* panel = CurrentDay.get();
    GameObject* row = panel ? panel->child(slot(task)) : nullptr;
    return row ? row->child(part) : nullptr;
}

void DailyQuestScript::showRowPart(int task, std::size_t part, bool shown) {
    if (GameObject* object = rowPart(task, part)) object->setActive(shown);
}

// Returns a reference, so completeTask and readProgress can write the numbered field through it.
int& DailyQuestScript::completedFlag(int task) { return this->*completedFlags[slot(task)]; }

int DailyQuestScript::shownCount(int task) const {
    switch (task) {
        case 1: return CurrentTask1;
        case 2: return wholePoints(CurrentTask2);
        case 3: return CurrentTask3;
        case 4: return CurrentTask4;
        // Task 5 has no case of its own, and any other number would land here too; callers keep to
        // 1 to 5. shownTarget and reached do the same.
        default: return wholePoints(CurrentTask5);
    }
}

int DailyQuestScript::shownTarget(int task) const {
    switch (task) {
        case 1: return Task1Target;
        case 2: return wholePoints(Task2Target);
        case 3: return Task3Target;
        case 4: return Task4Target;
        default: return wholePoints(Task5Target);
    }
}

// Compares the exact distance values, not the whole numbers on show: 99.9 points against a target
// of 100 are shown as 99 and not yet reached.
bool DailyQuestScript::reached(int task) const {
    switch (task) {
        case 1: return CurrentTask1 >= Task1Target;
        case 2: return CurrentTask2 >= Task2Target;
        case 3: return CurrentTask3 >= Task3Target;
        case 4: return CurrentTask4 >= Task4Target;
        default: return CurrentTask5 >= Task5Target;
    }
}

// The strings are separate from the member names: renaming a member does not change its string,
// and lookups by name depend on the string.
void DailyQuestScript::reflect(Reflection<DailyQuestScript>& r) {
    r.field("chestTimer", &DailyQuestScript::chestTimer)
        .field("TimeInMintues", &DailyQuestScript::TimeInMintues)
        .readOnly<TickCount>("lastChestOpen", [](const DailyQuestScript& q) { return TickCount{q.lastChestOpen}; })
        .field("TotalDays", &DailyQuestScript::TotalDays)
        .field("DayNo", &DailyQuestScript::DayNo)
        .field("CurrentDay", &DailyQuestScript::CurrentDay)
        .field("CompleteQuestNo", &DailyQuestScript::CompleteQuestNo)
        .field("TotalCompleteQuest", &DailyQuestScript::TotalCompleteQuest)
        .field("Cash", &DailyQuestScript::Cash)
        .field("Diamond", &DailyQuestScript::Diamond)
        .field("TargertText1", &DailyQuestScript::TargertText1)
        .field("TargertText2", &DailyQuestScript::TargertText2)
        .field("TargertText3", &DailyQuestScript::TargertText3)
        .field("TargertText4", &DailyQuestScript::TargertText4)
        .field("TargertText5", &DailyQuestScript::TargertText5)
        .field("Task1Completed", &DailyQuestScript::Task1Completed)
        .field("Task2Completed", &DailyQuestScript::Task2Completed)
        .field("Task3Completed", &DailyQuestScript::Task3Completed)
        .field("Task4Completed", &DailyQuestScript::Task4Completed)
        .field("Task5Completed", &DailyQuestScript::Task5Completed)
        .field("Task1Target", &DailyQuestScript::Task1Target)
        .field("Task2Target", &DailyQuestScript::Task2Target)
        .field("Task3Target", &DailyQuestScript::Task3Target)
        .field("Task4Target", &DailyQuestScript::Task4Target)
        .field("Task5Target", &DailyQuestScript::Task5Target)
        .field("CurrentTask1", &DailyQuestScript::CurrentTask1)
        .field("CurrentTask2", &DailyQuestScript::CurrentTask2)
        .field("CurrentTask3", &DailyQuestScript::CurrentTask3)
        .field("CurrentTask4", &DailyQuestScript::CurrentTask4)
        .field("CurrentTask5", &DailyQuestScript::CurrentTask5)
        .field("RewardCoinsTask1", &DailyQuestScript::RewardCoinsTask1)
        .field("RewardCoinsTask2", &DailyQuestScript::RewardCoinsTask2)
        .field("RewardCoinsTask3", &DailyQuestScript::RewardCoinsTask3)
        .field("RewardCoinsTask4", &DailyQuestScript::RewardCoinsTask4)
        .field("RewardCoinsTask5", &DailyQuestScript::RewardCoinsTask5)
        .field("RewardDiamondTask1", &DailyQuestScript::RewardDiamondTask1)
        .field("RewardDiamondTask2", &DailyQuestScript::RewardDiamondTask2)
        .field("RewardDiamondTask3", &DailyQuestScript::RewardDiamondTask3)
        .field("RewardDiamondTask4", &DailyQuestScript::RewardDiamondTask4)
        .field("RewardDiamondTask5", &DailyQuestScript::RewardDiamondTask5)
        .method("HideAllDays", &DailyQuestScript::HideAllDays)
        .method("SetQuestTaskDayWaise", &DailyQuestScript::SetQuestTaskDayWaise)
        .method("UpdateTaskWithKills", &DailyQuestScript::UpdateTaskWithKills)
        .method("CollectBtnTrue", &DailyQuestScript::CollectBtnTrue)
        .method("GetReward", &DailyQuestScript::GetReward)
        .method("isChestReady", &DailyQuestScript::isChestReady);
}

}  // namespace fen
