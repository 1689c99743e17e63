/*
 * Builds a quest board in code, lets it start against a fixed clock and a prepared store, and
 * checks its countdown, its daily switch, its task rows and its rewards. The order matters
 * throughout: the day, the time stamp and the progress are stored first, then loadBoard() builds
 * the scene from them. Progress made after that shows only when a test calls the board's update or
 * reward method, or loads again. Loading twice in one test stands for leaving the scene and coming
 * back, with only the store carried over.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/daily/DailyQuestScript.h"
#include "game/menus/MainMenuScript.h"
#include "game/state/ProgressKeys.h"
#include "platform/runtime/Clock.h"
#include "tests/unit/platform/runtime/StoreFixture.h"

namespace fen::test {
namespace {

constexpr std::int64_t now = 639079632000000000;  // 2026-03-01 12:00 local
constexpr std::int64_t ticksPerSecond = 10'000'000;
// 156250 ticks, a whole number, so stamps can be compared exactly.
constexpr std::int64_t frameTicks = ticksPerSecond / 64;

// A board with four day panels of five rows each (row: static, pending, text, done, collect).
class DailyQuestScriptTest : public StoreFixture {
protected:
    DailyQuestScript* board = nullptr;
    Text* timer = nullptr;

    void SetUp() override {
        StoreFixture::SetUp();
        Clock::set(now);
    }
    void TearDown() override {
        StoreFixture::TearDown();
        Clock::useSystem();
    }

    // Stores a stamp that is `secondsAgo` old when the board's first frame runs.
    static void stampSecondsAgo(double secondsAgo) {
        // The clock moves on one frame before the board first looks at it, so that frame is added
        // here. Without it, an age of exactly 86400 s would be seen as slightly more and the day
        // would switch.
        auto ago = static_cast<std::int64_t>(secondsAgo * static_cast<double>(ticksPerSecond));
        Prefs::setString(keys::LastChestOpen, std::to_string(Clock::nowTicks() + frameTicks - ago));
    }

    void loadBoard(std::function<void(Scene&)> more = {}, int sceneIndex = 1) {
        loadBuilt(
            [this, more](Scene& s) {
                // Runs before the board is made, so the extra objects already exist when it
                // starts.
                if (more) more(s);
                GameObject& holder = s.createRoot("QuestBoard");
                timer = &holder.createChild("Timer").addComponent<Text>();
                // A marker that shows whether the board wrote to the timer at all.
                timer->text = "--";
                board = &holder.addComponent<DailyQuestScript>();
                board->chestTimer = timer;
                for (int day = 1; day <= 4; ++day) {
                    GameObject& panel = holder.createChild("Day " + std::to_string(day));
                    for (int task = 1; task <= 5; ++task) {
                        // The order of the children matters, because part() finds them by index: 1
                        // is pending, 3 is done and 4 is collect.
                        GameObject& row = panel.createChild("Task " + std::to_string(task));
                        row.createChild("Description");
                        row.createChild("Pending");
                        row.createChild("Progress").addComponent<Text>();
                        row.createChild("Done").setActive(false);
                        row.createChild("Collect").setActive(false);
                    }
                    board->TotalDays.emplace_back(&panel);
                }
            },
            sceneIndex);
    }
    // Tasks count from 1 but children from 0. Needs a current day, so it must not be used when the
    // stored day has no panel.
    GameObject* part(int task, std::size_t index) const { return board->CurrentDay->child(task - 1)->child(index); }
    bool pending(int task) const { return part(task, 1)->activeSelf(); }
    bool done(int task) const { return part(task, 3)->activeSelf(); }
    bool collectable(int task) const { return part(task, 4)->activeSelf(); }
    // Gives the first visible day, or 0 when all panels are hidden.
    int shownDay() const {
        for (int day = 1; day <= 4; ++day)
            if (board->TotalDays[day - 1]->activeSelf()) return day;
        return 0;
    }
};

TEST_F(DailyQuestScriptTest, TheCountdownShowsHoursMinutesAndRoundedSeconds) {
    struct Case {
        const char* what;
        double secondsAgo;
        const char* shown;
    };
    // Hours and minutes are cut and only the seconds are rounded, without a carry. With 86399.8 s
    // left, 59.8 s remain after 23 h and 59 min, which shows as 60; with 86399.3 s left, 59.3
    // shows as 59.
    const Case cases[] = {
        {"1 h 2 min 3.4 s left", 86400.0 - 3723.4, "1:02:03"},
        {"a switch 0.2 s ago: more than half a second left over", 0.2, "23:59:60"},
        {"a switch 0.7 s ago", 0.7, "23:59:59"},
        {"0.3 s short of the last hour: the hours already read 0", 86400.0 - 3599.7, "0:59:60"},
        {"exactly no time left is still waiting", 86400.0, "0:00:00"},
        {"the period over by 10 ms: the day moves on and the text is left alone", 86400.01, "--"},
    };
    for (const Case& c : cases) {
        // Stored anew for each case, because a period that is over moves the day on.
        Prefs::setInt(keys::DayNo, 1);
        stampSecondsAgo(c.secondsAgo);
        loadBoard();
        EXPECT_EQ(timer->text, c.shown) << c.what;
    }
}

TEST_F(DailyQuestScriptTest, TheDayMovesOnInACycleAndStoresTheSwitch) {
    struct Case {
        int stored;
        int next;
    };
    // A stored day outside 1..4 follows the same rule: 4 or more starts over, below 1 counts up.
    const Case cases[] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {9, 1}, {0, 1}, {-3, -2}};
    for (const Case& c : cases) {
        Prefs::setInt(keys::DayNo, c.stored);
        // A stamp of 0 lies far more than a day back, so the switch is due at once.
        Prefs::setString(keys::LastChestOpen, "0");
        // Worked out before loading: the time the board will see in its first frame, which it must
        // store as the new stamp.
        std::int64_t switchedAt = Clock::nowTicks() + frameTicks;
        loadBoard();
        EXPECT_EQ(Prefs::getInt(keys::DayNo), c.next) << "stored " << c.stored;
        EXPECT_EQ(Prefs::getString(keys::LastChestOpen), std::to_string(switchedAt)) << "stored " << c.stored;
        // A day such as -2 is stored but has no panel, so nothing shows.
        EXPECT_EQ(shownDay(), c.next >= 1 && c.next <= 4 ? c.next : 0) << "stored " << c.stored;
    }
}

TEST_F(DailyQuestScriptTest, ADayWithoutAPanelShowsNothingCompletesNothingAndLogsOnce) {
    Prefs::setInt(keys::DayNo, 7);
    // Only 10 s old, so the day stays at 7 and is not moved back into the cycle.
    stampSecondsAgo(10.0);
    Prefs::setInt(keys::RabbitsKilled, 50);
    Prefs::setInt(keys::AnimalsKilled, 50);
    loadBoard();
    board->UpdateTaskWithKills();
    board->HideAllDays();
    EXPECT_EQ(shownDay(), 0);
    EXPECT_EQ(board->CurrentDay.get(), nullptr);
    EXPECT_EQ(Prefs::getFloat(keys::TotalCompleteQuest), 0.0f);
    // The load and the two calls after it share a single message.
    EXPECT_EQ(Log::count("no day panel for DayNo 7"), 1u);
}

TEST_F(DailyQuestScriptTest, ABadStampCountsAsNeverAndIsReplaced) {
    Prefs::setInt(keys::DayNo, 2);
    Prefs::setString(keys::LastChestOpen, "yesterday");
    std::int64_t switchedAt = Clock::nowTicks() + frameTicks;
    loadBoard();
    EXPECT_EQ(Log::count("\"yesterday\" is not a time stamp"), 1u);
    // The unreadable stamp makes the switch due, so day 2 becomes 3 just as after a full day.
    EXPECT_EQ(Prefs::getInt(keys::DayNo), 3);
    EXPECT_EQ(Prefs::getString(keys::LastChestOpen), std::to_string(switchedAt));
}

// A slot goes pending → collect control shown → done mark after the next build, and stays done.
// A distance shows as whole points cut toward zero; an absurd stored distance (a hand-edited or
// damaged store) shows as two billion either way rather than wrapping round.
TEST_F(DailyQuestScriptTest, AStoredDistanceShowsAsWholePointsHeldWithinTwoBillion) {
    // 3.0e9 is above the largest 32-bit int, 2147483647, and 3.0e38 is close to the largest float.
    // -0.5 must give "0" without a minus sign.
    const std::pair<float, const char*> cases[] = {
        {12.9f, "12"},           {-0.5f, "0"},
        {2.0e9f, "2000000000"},  {3.0e9f, "2000000000"},
        {3.0e38f, "2000000000"}, {-3.0e38f, "-2000000000"},
    };
    for (const auto& [stored, shown] : cases) {
        SCOPED_TRACE(stored);
        Prefs::setInt(keys::DayNo, 1);
        stampSecondsAgo(10.0);
        Prefs::setFloat(keys::Distance2, stored);
        loadBoard();
        const std::string& text = board->TargertText2->text;
        // The text holds progress and target, as in "12 / 10"; only the part before the slash is
        // compared, so the day's target does not matter.
        EXPECT_EQ(text.substr(0, text.find(" / ")), shown) << text;
    }
}

TEST_F(DailyQuestScriptTest, ACompletedSlotShowsItsCollectControlThenItsDoneMark) {
    Prefs::setInt(keys::DayNo, 1);
    stampSecondsAgo(10.0);
    Prefs::setInt(keys::RabbitsKilled, 12);
    loadBoard();
    EXPECT_TRUE(pending(1)) << "a fresh build tests nothing";
    EXPECT_FALSE(collectable(1));
    // This call compares the 12 stored kills with the target of 10; building the board alone does
    // not.
    board->UpdateTaskWithKills();
    EXPECT_FALSE(pending(1));
    EXPECT_FALSE(done(1));
    EXPECT_TRUE(collectable(1));
    EXPECT_EQ(board->TargertText1->text, "12 / 10");

    // The completion comes from the store now, so the row goes straight to done without another
    // update.
    loadBoard();
    EXPECT_FALSE(pending(1));
    EXPECT_TRUE(done(1));
    EXPECT_FALSE(collectable(1)) << "collection is not remembered across a scene load";
    // Counted over both loads: the first had no completed task to name, the second names this one.
    EXPECT_EQ(Log::count("Task1"), 1u);
    EXPECT_TRUE(pending(2));
}

TEST_F(DailyQuestScriptTest, WithAllFiveCompletedEveryRowIsDoneOnEveryDay) {
    // The total and the five separate marks are stored together, so that they agree.
    Prefs::setFloat(keys::TotalCompleteQuest, 5.0f);
    for (int task = 1; task <= 5; ++task) Prefs::setInt(taskCompletedKey(task), 1);
    for (int day = 1; day <= 4; ++day) {
        Prefs::setInt(keys::DayNo, day);
        stampSecondsAgo(10.0);
        loadBoard();
        for (int task = 1; task <= 5; ++task) {
            EXPECT_FALSE(pending(task)) << "day " << day << " task " << task;
            EXPECT_TRUE(done(task)) << "day " << day << " task " << task;
        }
    }
    EXPECT_EQ(Log::count("Task"), 0u) << "only a partly completed board names its tasks";
}

TEST_F(DailyQuestScriptTest, ARewardOfAnUnknownTaskPaysNothingButRebuildsTheBoard) {
    Prefs::setInt(keys::DayNo, 3);
    stampSecondsAgo(10.0);
    Prefs::setInt(keys::Cash, 40);
    Prefs::setInt(keys::DeerKilled, 4);
    loadBoard();
    // Changed after the build, so the text can read 6 only if GetReward() rebuilds the board even
    // though task 6 pays nothing.
    Prefs::setInt(keys::DeerKilled, 6);
    board->GetReward(6);
    EXPECT_EQ(Prefs::getInt(keys::Cash), 40);
    EXPECT_EQ(Prefs::getInt(keys::Diamond), 0);
    EXPECT_EQ(board->TargertText3->text, "6 / 15");
    // A known task for contrast: it pays 300 cash and 60 diamonds, so 40 becomes 340 and 0 becomes
    // 60.
    board->GetReward(5);
    EXPECT_EQ(Prefs::getInt(keys::Cash), 340);
    EXPECT_EQ(Prefs::getInt(keys::Diamond), 60);
}

// In the menu scene a reward shows in the main menu's four balance texts, found through the scene.
TEST_F(DailyQuestScriptTest, ARewardInTheMenuSceneShowsInTheMainMenusBalances) {
    Prefs::setInt(keys::DayNo, 2);
    stampSecondsAgo(10.0);
    Prefs::setInt(keys::Cash, 1000);
    Prefs::setInt(keys::Diamond, 3);
    std::vector<Text*> texts;
    loadBoard(
        [&](Scene& s) {
            // The texts are collected in the order of the fields: first the two cash balances,
            // then the two diamond ones.
            MainMenuScript& controller = s.createRoot("MenuManager").addComponent<MainMenuScript>();
            for (Ref<Text>* field : {&controller.CashText, &controller.CashTextShop, &controller.Diamondtext,
                                     &controller.DiamondTextShop}) {
                texts.push_back(&s.createRoot("Balance").addComponent<Text>());
                *field = texts.back();
            }
        },
        0);
    // Task 2 pays 200 cash and 50 diamonds, so 1000 becomes 1200 and 3 becomes 53, in the store
    // and in both texts of each kind.
    board->GetReward(2);
    EXPECT_EQ(Prefs::getInt(keys::Cash), 1200);
    EXPECT_EQ(Prefs::getInt(keys::Diamond), 53);
    EXPECT_EQ(texts[0]->text, "1200");
    EXPECT_EQ(texts[1]->text, "1200");
    EXPECT_EQ(texts[2]->text, "53");
    EXPECT_EQ(texts[3]->text, "53");
}

}  // namespace
}  // namespace fen::test
