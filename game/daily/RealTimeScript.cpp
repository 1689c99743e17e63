/*
 * Drives the calendar from two counters and a stamp: collect counts unlocked slots, collectClick
 * counts collected ones, and lastChestOpen marks the start of the waiting period. onEnable loads
 * them and draws the slots; update then polls isChestReady, which does the unlocking itself as a
 * side effect. lastCollectClick books a collection and, at the seventh, calls restartCycle.
 * Rewards come through separate calls, AddCash and adCar, which touch neither the counters nor the
 * slots. Unlocks and collections are written to Prefs at once, so a field and its stored value
 * have to change together.
 */
#include "game/daily/RealTimeScript.h"

#include <charconv>
#include <string>

#include "game/state/Entries.h"
#include "game/state/PeriodStamp.h"
#include "game/state/ProgressKeys.h"
#include "game/state/Purse.h"
#include "game/state/TextFormat.h"
#include "game/state/WaitingPeriod.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"

namespace fen {

namespace {

constexpr int days = 7;
constexpr int firstBuyableWolf = 2;
constexpr int lastWolf = 5;

// These numbers are what Prefs stores for each day, so renumbering them would change the meaning
// of saved progress.
enum SlotStatus { slotLocked = 0, slotCollected = 1, slotReady = 2 };

// The day a collect control stands for, from its name; 0 for a name that is not a day.
int dayOfControl(const GameObject& control) {
    int day = 0;
    const std::string& name = control.name;
    // The whole name has to be the number: "3" gives 3, while "3a", "8" and an empty name give 0.
    // Comparing end with the end of the name is what rejects trailing text, which from_chars alone
    // accepts.
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), day);
    return error == std::errc() && end == name.data() + name.size() && day >= 1 && day <= days ? day : 0;
}

}  // namespace

void RealTimeScript::onEnable() {
    // Has to come first, because isChestReady below decides from collect and lastChestOpen. The
    // saved slots are drawn next; if the check then unlocks one more, ChestClicked updates that
    // slot by itself.
    loadState();
    for (int day = 1; day <= days; ++day) showSlot(day, Prefs::getInt(calendarSlotKey(day), defaults::CalendarSlot));
    if (isChestReady()) {
        links.show(ChestDialouge, true, "ChestDialouge");
        links.stop(Music, "Music");
    }
}

void RealTimeScript::update() {
    // The call does more than test: in the frame the period runs out it unlocks the next slot. The
    // countdown text is written only while time remains.
    if (!isChestReady())
        links.setText(chestTimer, WaitingPeriod::hoursMinutesAndSeconds(remainingSeconds()), "chestTimer");
}

void RealTimeScript::loadState() {
    collect = Prefs::getInt(keys::collect, defaults::collect);
    collectClick = Prefs::getInt(keys::CollectClick, defaults::CollectClick);
    // 7 is still valid: collect stays at 7 from the last unlock until the last collection.
    if (collect < 0 || collect > days || collectClick < 0 || collectClick > days) {
        // The slots themselves say how far the cycle has come.
        badData.warning("collect " + std::to_string(collect) + " and CollectClick " + std::to_string(collectClick) +
                        " are not slot counts from 0 to 7; counting the slots instead");
        collect = 0;
        collectClick = 0;
        // A collected slot was unlocked before, so it counts in both totals. Stored statuses 1, 1,
        // 2, 0, 0, 0, 0 give collect 3 and collectClick 2.
        for (int day = 1; day <= days; ++day) {
            int status = Prefs::getInt(calendarSlotKey(day), defaults::CalendarSlot);
            if (status == slotReady || status == slotCollected) ++collect;
            if (status == slotCollected) ++collectClick;
        }
    }
    // The callback only reports unreadable text; the value to count from is still the one read
    // returns.
    lastChestOpen = PeriodStamp::rewardDay().read([this](const std::string& stored) {
        badData.warning("LastChestOpen \"" + stored + "\" is not a time stamp; the calendar counts it as never");
    });
}

void RealTimeScript::showSlot(int day, int status) {
    // Days count from 1, the scene lists from 0. A status other than the three known ones leaves
    // the slot's objects as they are.
    int i = day - 1;
    if (status == slotLocked) {
        setEntryActive(collectButton, i, false);
        setEntryActive(lockRewrd, i, true);
    } else if (status == slotReady) {
        setEntryActive(collectButton, i, true);
        setSlotAnimation(day, true);
        setEntryActive(lockRewrd, i, false);
    } else if (status == slotCollected) {
        setEntryActive(collectButton, i, false);
        setEntryActive(lockRewrd, i, false);
        setEntryActive(collected, i, true);
    }
}

void RealTimeScript::setSlotAnimation(int day, bool on) {
    // A day without an animator in the list is skipped.
    if (Animator* animator = entryAt(cashAnimatr, day - 1)) animator->setEnabled(on);
}

float RealTimeScript::remainingSeconds() const {
    return WaitingPeriod::remainingSeconds(Clock::nowTicks(), lastChestOpen, TimeInMintues);
}

// The field takes the renewed stamp as well, so the next remainingSeconds call already counts from
// it instead of finding the old period still over.
void RealTimeScript::renewStamp() { lastChestOpen = PeriodStamp::rewardDay().renew(); }

// Unlocks at most one slot per call and returns whether the period is over, not whether a slot was
// unlocked. With collect at 5 it renews the stamp, readies day 6 and returns true; the next call
// finds a fresh period and returns false. With collect at 6 it readies day 7 and leaves the stamp,
// so later calls keep returning true and unlock nothing, as collect is then 7.
bool RealTimeScript::isChestReady() {
    if (!WaitingPeriod::isOver(remainingSeconds())) return false;
    if (collect < days - 1) renewStamp();
    if (collect <= days - 1) {
        // ChestClicked takes its day from collect, so it has to run before the increment;
        // afterwards it would ready the day after the right one.
        ChestClicked();
        collect += 1;
        Prefs::setInt(keys::collect, collect);
    }
    Log::info("collect" + std::to_string(collect));
    return true;
}

void RealTimeScript::ChestClicked() {
    // collect slots are already unlocked, so the next day is one more: with collect at 2, day 3
    // becomes ready. The counter itself is advanced by isChestReady.
    int day = collect + 1;
    Prefs::setInt(calendarSlotKey(day), slotReady);
    setEntryActive(collectButton, day - 1, true);
    setEntryActive(lockRewrd, day - 1, false);
    setSlotAnimation(day, true);
    links.show(ChestDialouge, true, "ChestDialouge");
}

void RealTimeScript::lastCollectClick(GameObject* collectTap) {
    links.play(ClickSound, "ClickSound");
    // A missing control and a badly named one both end as day 0 and return before any counter or
    // slot changes.
    int day = collectTap ? dayOfControl(*collectTap) : 0;
    if (day == 0) {
        Log::error("lastCollectClick: the collect control is not named with a day from 1 to 7");
        return;
    }
    collectTap->setActive(false);
    setEntryActive(collected, day - 1, true);
    collectClick += 1;
    Prefs::setInt(keys::CollectClick, collectClick);
    // Has to be stored before restartCycle runs, which locks all seven slots again; written
    // afterwards, it would leave this day collected in the new cycle.
    Prefs::setInt(calendarSlotKey(day), slotCollected);
    // Counts collections, not the day tapped, so the cycle ends at the seventh collection in
    // whatever order the days were taken.
    if (collectClick >= days) restartCycle();
}

void RealTimeScript::restartCycle() {
    setAllActive(lockRewrd, true);
    setAllActive(collected, false);
    setAllActive(collectButton, false);
    Prefs::setInt(keys::collect, 0);
    Prefs::setInt(keys::CollectClick, 0);
    // The period has been over since the seventh unlock. Without a new stamp, the next update
    // would unlock day 1 immediately.
    renewStamp();
    collect = Prefs::getInt(keys::collect, defaults::collect);
    collectClick = Prefs::getInt(keys::CollectClick, defaults::CollectClick);
    for (int day = 1; day <= days; ++day) Prefs::setInt(calendarSlotKey(day), slotLocked);
}

void RealTimeScript::AddCash(int cashWin) {
    // The label shows the number earn returns, not the amount won.
    int cash = Purse::cash().earn(cashWin);
    links.setText(UserCash, formatNumber(cash), "UserCash");
    links.show(Collected, true, "Collected");
}

void RealTimeScript::adCar() {
    // Gives the first wolf from 2 to 5 whose status is 0, and stops there. With 2 and 3 at status
    // 1 and 4 at 0, the first two passes show unlockedAllCars, then the third stores 1 for wolf 4
    // and swaps the panels back. When all four are at 1 the loop runs out and unlockedAllCars
    // stays shown.
    for (int wolf = firstBuyableWolf; wolf <= lastWolf; ++wolf) {
        int status = Prefs::getInt(busStatusKey(wolf), defaults::BusStatus);
        if (status == 1) {
            links.show(Collected, false, "Collected");
            links.show(unlockedAllCars, true, "unlockedAllCars");
        } else if (status == 0) {
            Prefs::setInt(busStatusKey(wolf), 1);
            links.show(Collected, true, "Collected");
            links.show(unlockedAllCars, false, "unlockedAllCars");
            return;
        }
    }
}

void RealTimeScript::animatorOff(Animator* cashBlink) {
    if (cashBlink) cashBlink->setEnabled(false);
}

void RealTimeScript::Ok(GameObject* obj) {
    links.play(ClickSound, "ClickSound");
    if (obj) obj->setActive(false);
}

// Opens the dialog by hand and silences the music, which CrossClick starts again; no slot or
// counter changes.
void RealTimeScript::DailyRewrdClick() {
    links.stop(Music, "Music");
    links.play(ClickSound, "ClickSound");
    links.show(ChestDialouge, true, "ChestDialouge");
}

void RealTimeScript::CrossClick() {
    links.play(Music, "Music");
    links.play(ClickSound, "ClickSound");
    links.show(ChestDialouge, false, "ChestDialouge");
}

void RealTimeScript::reflect(Reflection<RealTimeScript>& r) {
    r.field("UserCash", &RealTimeScript::UserCash)
        .field("Music", &RealTimeScript::Music)
        .field("ClickSound", &RealTimeScript::ClickSound)
        .field("Collected", &RealTimeScript::Collected)
        .field("unlockedAllCars", &RealTimeScript::unlockedAllCars)
        .field("TimeInMintues", &RealTimeScript::TimeInMintues)
        .field("chestTimer", &RealTimeScript::chestTimer)
        .readOnly<TickCount>("lastChestOpen", [](const RealTimeScript& c) { return TickCount{c.lastChestOpen}; })
        .field("ChestDialouge", &RealTimeScript::ChestDialouge)
        .field("collectButton", &RealTimeScript::collectButton)
        .field("lockRewrd", &RealTimeScript::lockRewrd)
        .field("collected", &RealTimeScript::collected)
        .field("cashAnimatr", &RealTimeScript::cashAnimatr)
        .field("collect", &RealTimeScript::collect)
        .field("collectClick", &RealTimeScript::collectClick)
        .method("isChestReady", &RealTimeScript::isChestReady)
        .method("ChestClicked", &RealTimeScript::ChestClicked)
        .method("lastCollectClick", &RealTimeScript::lastCollectClick)
        .method("AddCash", &RealTimeScript::AddCash)
        .method("adCar", &RealTimeScript::adCar)
        .method("animatorOff", &RealTimeScript::animatorOff)
        .method("Ok", &RealTimeScript::Ok)
        .method("DailyRewrdClick", &RealTimeScript::DailyRewrdClick)
        .method("CrossClick", &RealTimeScript::CrossClick);
}

}  // namespace fen
