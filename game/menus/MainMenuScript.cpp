/*
 * Fills the main menu from Prefs and stores each choice as it is made. start() runs MainStart(),
 * which sets the panels and passes the stored settings through the same handlers the controls use,
 * then has the helpers write balances, flag, profile and upgrades. The three upgrade handlers
 * share buyUpgrade() for the payment and add only their own stat. The gift chest depends on
 * lastChestOpen, read during MainStart() and renewed by a claim, while update() works out the
 * remaining time afresh each frame.
 */
#include "game/menus/MainMenuScript.h"

#include <algorithm>

#include "game/state/Entries.h"
#include "game/state/FreeMode.h"
#include "game/state/PeriodStamp.h"
#include "game/state/ProgressKeys.h"
#include "game/state/Purse.h"
#include "game/state/TextFormat.h"
#include "game/state/WaitingPeriod.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"

namespace fen {

namespace {

constexpr float skipDelay = 15.0f;
// Added to an upgrade's price after each purchase: a price of 100 becomes 120, then 140.
constexpr int upgradePriceStep = 20;
constexpr float healthStep = 20.0f;
constexpr int defenceStep = 5;
constexpr int attackStep = 5;
constexpr int giftLeast = 80;
constexpr int giftMost = 99;

// Sends each screen both as the start of a progression and as a plain event. The strings reach
// analytics exactly as spelled, so editing one makes it count as something else.
void report(const char* progression, const char* event) {
    Services::analytics().progressionEvent(ProgressionStatus::Start, progression);
    Services::analytics().logEvent(event);
}

void setChildActive(GameObject& parent, std::size_t index, bool active) {
    if (GameObject* child = parent.child(index)) child->setActive(active);
}

// Accepts null so that the result of a child lookup can be passed in unchecked; an object without
// a Button is left alone.
void setInteractable(GameObject* object, bool interactable) {
    if (Button* button = object ? object->getComponent<Button>() : nullptr) button->interactable = interactable;
}

}  // namespace

void MainMenuScript::start() {
    // The time scale is global, so a value set elsewhere is put back to normal before the menu's
    // timed steps run.
    Time::setTimeScale(1.0f);
    MainStart();
}

void MainMenuScript::update() {
    // isChestReady() also refreshes the chest button and writes "Ready" itself, which leaves only
    // the countdown to be written here.
    if (!isChestReady())
        links.setText(chestTimer, WaitingPeriod::minutesAndSeconds(chestRemainingSeconds()), "chestTimer");
}

void MainMenuScript::MainStart() {
    // The lock goes away as soon as totalLevels equals the threshold, not one level later.
    links.show(FreeModeLock, Prefs::getInt(keys::totalLevels, defaults::totalLevels) < freeMode::unlockedLevelsToOpen,
               "FreeModeLock");
    links.show(skipbtn, false, "skipbtn");
    links.show(AnimItems, false, "AnimItems");
    links.show(MainMenuItems, true, "MainMenuItems");
    Services::ads().showBanner(AdPosition::Top);
    // The stored quality and sound go through the click handlers, so the markers, the engine and
    // the music are set in one place. The handlers also write the value back to Prefs.
    SelectQuality(Prefs::getInt(keys::Quality, defaults::Quality));
    SelectSound(Prefs::getInt(keys::Sound, defaults::Sound));
    showBalances();
    // Has to happen before the first update(), which measures the chest's wait from lastChestOpen.
    readChestStamp();
    showFlag();
    showProfile();
    // A stored gender other than 1 counts as 2, and GenderClick() stores the result: a 0 in Prefs
    // becomes 2 here.
    GenderClick(Prefs::getInt(keys::Gender, defaults::Gender) == 1 ? 1 : 2);
    showUpgrades();
    links.setText(HealthTextStats, formatNumber(Prefs::getFloat(keys::HealthGameplay, defaults::HealthGameplay)),
                  "HealthTextStats");
    Services::analytics().initializeProgression();
    report("MainMenu Screen 1", "Screen 1 Main Menu Started");
}

void MainMenuScript::showBalances() {
    std::string cash = formatNumber(Prefs::getInt(keys::Cash, defaults::Cash));
    std::string diamonds = formatNumber(Prefs::getInt(keys::Diamond, defaults::Diamond));
    links.setText(CashText, cash, "CashText");
    links.setText(CashTextShop, cash, "CashTextShop");
    links.setText(Diamondtext, diamonds, "Diamondtext");
    links.setText(DiamondTextShop, diamonds, "DiamondTextShop");
}

void MainMenuScript::readChestStamp() {
    lastChestOpen = PeriodStamp::giftChest().read([this](const std::string& stored) {
        badData.warning("LastChestOpen1 \"" + stored + "\" is not a time stamp; the gift chest counts as never opened");
    });
}

void MainMenuScript::showFlag() {
    flagno = Prefs::getInt(keys::Flag, defaults::Flag);
    // All flags go off first because setEntryActive() below switches on a single one.
    HideFlags();
    // Without images there is no valid index; going on would make last -1 and give the clamp a
    // range that ends before it begins.
    if (Flag.empty()) return;
    int last = static_cast<int>(Flag.size()) - 1;
    if (flagno < 0 || flagno > last) {
        // With 8 flags, a stored 12 is shown as flag 7. Only flagno is corrected; the value in
        // Prefs stays until a flag is stored again.
        int shown = std::clamp(flagno, 0, last);
        badData.warning("Flag " + std::to_string(flagno) + " is not one of the flags 0 to " + std::to_string(last) +
                        "; showing flag " + std::to_string(shown));
        flagno = shown;
    }
    setEntryActive(Flag, flagno, true);
}

void MainMenuScript::showProfile() {
    links.setText(NameText, Prefs::getString(keys::Name, defaults::Name), "NameText");
    int level = Prefs::getInt(keys::PlayerLevel, defaults::PlayerLevel);
    links.setText(PlayerLevelText, "LVL " + formatNumber(level), "PlayerLevelText");
    links.setText(PlayerLevelTextStats, formatNumber(level), "PlayerLevelTextStats");
    int attack = Prefs::getInt(keys::Attack, defaults::Attack);
    links.setText(CPText, "CP " + formatNumber(attack), "CPText");
    // An experience of 30 with a total of 120 fills the bar to 0.25.
    float experience = Prefs::getFloat(keys::Experience, defaults::Experience);
    TotalExperience = Prefs::getFloat(keys::TotalExperience, defaults::TotalExperience);
    // A damaged total of 0 or less shows an empty bar rather than dividing by it.
    links.setFill(ExperienceBar, TotalExperience > 0.0f ? experience / TotalExperience : 0.0f, "ExperienceBar");
    links.setText(ExperienceText, formatPair(experience, TotalExperience), "ExperienceText");
    links.setText(ExperienceTextStats, formatPair(experience, TotalExperience), "ExperienceTextStats");
    links.setText(HuntedAnimalsText, formatNumber(Prefs::getInt(keys::HuntedAnimals, defaults::HuntedAnimals)),
                  "HuntedAnimalsText");
    links.setText(AttackTextStats, formatNumber(attack), "AttackTextStats");
    links.setText(DefenceTextStats, formatNumber(Prefs::getInt(keys::Defence, defaults::Defence)), "DefenceTextStats");
}

// Shows the level and the next price of each upgrade, read from Prefs. buyUpgrade() calls it again
// after a purchase, since that changes one of each.
void MainMenuScript::showUpgrades() {
    links.setText(HealthAttributeText, formatNumber(Prefs::getInt(keys::HealthAttribute, defaults::HealthAttribute)),
                  "HealthAttributeText");
    links.setText(HealthAmount, formatNumber(Prefs::getInt(keys::UpgradeHealthCash, defaults::UpgradeHealthCash)),
                  "HealthAmount");
    links.setText(DefenceAttributeText, formatNumber(Prefs::getInt(keys::DefenceAttribute, defaults::DefenceAttribute)),
                  "DefenceAttributeText");
    links.setText(DefenceAmount, formatNumber(Prefs::getInt(keys::UpgradeDefenceCash, defaults::UpgradeDefenceCash)),
                  "DefenceAmount");
    links.setText(AttackattributeText, formatNumber(Prefs::getInt(keys::AttackAttribute, defaults::AttackAttribute)),
                  "AttackattributeText");
    links.setText(AttackAmount, formatNumber(Prefs::getInt(keys::UpgradeAttackCash, defaults::UpgradeAttackCash)),
                  "AttackAmount");
}

void MainMenuScript::AnimationStart() {
    // Any value but 0 means the intro has been started before, so the menu is set up directly.
    if (Prefs::getInt(keys::MainMenuAnim, defaults::MainMenuAnim) != 0) {
        MainStart();
        return;
    }
    links.show(AnimItems, true, "AnimItems");
    links.show(MainMenuItems, false, "MainMenuItems");
    // Stored at once: an intro that is left early is not played again.
    Prefs::setInt(keys::MainMenuAnim, 1);
    // The text routine and the delayed skip button run side by side; neither waits for the other.
    startCoroutine(DisplayText1());
    invoke("skipon", skipDelay);
}

// Each of the first three lines stays for 7 s, followed by 1 s with the text hidden, so lines
// begin at 0, 8, 16 and 24 s and the routine ends at 32 s. The skip button's 15 s delay therefore
// runs out as the second line disappears. The last line is not hidden at the end.
Routine MainMenuScript::DisplayText1() {
    links.setText(DisplayText, "Welcome to Fenhollow.", "DisplayText");
    co_await WaitForSeconds(7);
    showIntroLine(false);
    co_await WaitForSeconds(1);
    // The text object is switched on again before its next line is set, with no wait between the
    // two, so the old line is not left on show.
    showIntroLine(true);
    links.setText(DisplayText, "You are leader of your Fenhollow.", "DisplayText");
    co_await WaitForSeconds(7);
    showIntroLine(false);
    co_await WaitForSeconds(1);
    showIntroLine(true);
    links.setText(DisplayText, "Get use to Game Controls.", "DisplayText");
    co_await WaitForSeconds(7);
    showIntroLine(false);
    co_await WaitForSeconds(1);
    showIntroLine(true);
    links.setText(DisplayText, "Successfully Raise your family in the Jungle.", "DisplayText");
    co_await WaitForSeconds(8);
}

void MainMenuScript::showIntroLine(bool shown) {
    // Hides the whole text object and keeps its string, which is why the routine has to switch it
    // back on for every new line.
    if (Text* line = links.need(DisplayText, "DisplayText")) line->gameObject().setActive(shown);
}

void MainMenuScript::skipon() { links.show(skipbtn, true, "skipbtn"); }

void MainMenuScript::SelectQuality(int val) {
    if (val >= 1 && val <= 3) {
        links.show(LowQ, val == 1, "LowQ");
        links.show(MedQ, val == 2, "MedQ");
        links.show(HighQ, val == 3, "HighQ");
    }
    QualitySettings::setQualityLevel(val);
    Prefs::setInt(keys::Quality, val);
}

void MainMenuScript::SelectSound(int val) {
    // The stored value runs opposite to what one might expect: 0 is sound on. Anything else counts
    // as off and is stored as 1, so a stray 5 is tidied up here.
    bool on = val == 0;
    links.show(SoundOn, on, "SoundOn");
    links.show(SoundOff, !on, "SoundOff");
    Prefs::setInt(keys::Sound, on ? 0 : 1);
    if (on)
        links.play(MainenuSound, "MainenuSound");
    else
        links.stop(MainenuSound, "MainenuSound");
}

void MainMenuScript::GenderClick(int val) {
    // 1 stands for male and any other value for female. Child 1 of each button is its selection
    // mark, so exactly one of the two is switched on.
    bool male = val == 1;
    if (GameObject* button = links.need(MaleBtn, "MaleBtn")) setChildActive(*button, 1, male);
    if (GameObject* button = links.need(FemaleBtn, "FemaleBtn")) setChildActive(*button, 1, !male);
    Prefs::setInt(keys::Gender, val);
}

void MainMenuScript::HideFlags() { setAllActive(Flag, false); }

void MainMenuScript::PlayBtnClicked() {
    // The loading cover goes up before the load is requested. The target is found by index, so the
    // scene Play leads to must stand directly after the menu's own; reordering the scenes changes
    // it.
    links.show(Loading, true, "Loading");
    loadScene(activeSceneIndex() + 1);
}

void MainMenuScript::AdCall() {
    // When no interstitial is available the call simply does nothing; it neither waits nor tries
    // again.
    if (Services::ads().isInterstitialAvailable()) Services::ads().showInterstitial();
}

void MainMenuScript::MoreAppsBtn() { Services::links().open(MoreAppsLink); }

void MainMenuScript::RateUsBtn() { Services::links().open(RateUsLink); }

// This and the next two only report that a screen was reached; they switch no panels.
void MainMenuScript::Screen2() { report("Envoinment Selection Screen 2", "Screen 2 Environment Selection"); }

void MainMenuScript::Screen3() { report("Level Selection Screen 3", "Screen 3 Level Selection"); }

void MainMenuScript::Screen4() { report("Wolf Selection Screen 4", "Screen 4 Wolf Selection"); }

// Takes the payment for one upgrade and returns whether it went through; the caller raises the
// stat itself only on true. The price is kept under its own key and handled as a Purse too, which
// lets it be raised with earn(). With 500 cash and a price of 100, the player is left with 400,
// the level goes up by 1 and the next price is 120.
bool MainMenuScript::buyUpgrade(std::string_view levelKey, int levelDefault, std::string_view priceKey,
                                int priceDefault) {
    Purse cash = Purse::cash();
    Purse price(priceKey, priceDefault);
    // Paying comes first, so with too little cash the level, the price and the texts all stay as
    // they were.
    if (!cash.trySpend(price.amount())) {
        Log::info("Not Enough Cash");
        return false;
    }
    links.setText(CashText, formatNumber(cash.amount()), "CashText");
    Purse(levelKey, levelDefault).earn(1);
    price.earn(upgradePriceStep);
    // Reads the level and price back from Prefs, so it has to follow both changes above.
    showUpgrades();
    return true;
}

void MainMenuScript::HealthAttributeBtnClicked() {
    if (!buyUpgrade(keys::HealthAttribute, defaults::HealthAttribute, keys::UpgradeHealthCash,
                    defaults::UpgradeHealthCash))
        return;
    // Health is stored as a float, so it is read and written through Prefs directly, while defence
    // and attack are whole numbers raised through Purse.
    float health = Prefs::getFloat(keys::HealthGameplay, defaults::HealthGameplay) + healthStep;
    links.setText(HealthTextStats, formatNumber(health), "HealthTextStats");
    Prefs::setFloat(keys::HealthGameplay, health);
}

void MainMenuScript::DefenceAttributeBtnClicked() {
    if (!buyUpgrade(keys::DefenceAttribute, defaults::DefenceAttribute, keys::UpgradeDefenceCash,
                    defaults::UpgradeDefenceCash))
        return;
    // earn() gives back the new total, which goes straight into the text: a defence of 30 is
    // stored and shown as 35.
    links.setText(DefenceTextStats, formatNumber(Purse(keys::Defence, defaults::Defence).earn(defenceStep)),
                  "DefenceTextStats");
}

void MainMenuScript::AttackAttributeBtnClicked() {
    if (!buyUpgrade(keys::AttackAttribute, defaults::AttackAttribute, keys::UpgradeAttackCash,
                    defaults::UpgradeAttackCash))
        return;
    links.setText(AttackTextStats, formatNumber(Purse(keys::Attack, defaults::Attack).earn(attackStep)),
                  "AttackTextStats");
}

float MainMenuScript::chestRemainingSeconds() const {
    // Worked out from the clock and the stored opening time instead of being counted down, so time
    // spent with the game closed counts towards the wait.
    return WaitingPeriod::remainingSeconds(Clock::nowTicks(), lastChestOpen, TimeInMintues);
}

// More than a query: each call also sets the chest button to match the result. update() calls it
// every frame, so it should stay cheap and store nothing.
bool MainMenuScript::isChestReady() {
    bool ready = WaitingPeriod::isOver(chestRemainingSeconds());
    if (GameObject* button = links.need(GifBtn, "GifBtn")) {
        setInteractable(button, ready);
        setChildActive(*button, 0, ready);
        // Child 0 is shown only when the chest is ready, whereas child 1 stays as it is and only
        // has its own button switched. A missing child is passed on as null and ignored.
        setInteractable(button->child(1), ready);
    }
    if (ready) links.setText(chestTimer, "Ready", "chestTimer");
    return ready;
}

void MainMenuScript::GiftBtnClicked() {
    GameObject* dialog = links.need(GiftDialog, "GiftDialog");
    // The dialog is only display: if it is missing, the gift is still drawn, paid and stamped.
    if (dialog) {
        setChildActive(*dialog, 2, false);
        setChildActive(*dialog, 3, true);
    }
    // The upper end is passed as 100, one past giftMost, so that a gift of 99 can be drawn as
    // well.
    int gift = Random::range(giftLeast, giftMost + 1);
    int cash = Purse::cash().earn(gift);
    // The amount is written to the first child of the panel just shown, child 3 of the dialog, so
    // the order of the dialog's children in the scene matters.
    GameObject* reward = dialog ? dialog->child(3) : nullptr;
    GameObject* rewardLine = reward ? reward->child(0) : nullptr;
    if (Text* text = rewardLine ? rewardLine->getComponent<Text>() : nullptr) text->text = "+" + formatNumber(gift);
    links.setText(CashText, formatNumber(cash), "CashText");
    links.setText(CashTextShop, formatNumber(cash), "CashTextShop");
    // Starts the next wait. The renewed time must also land in lastChestOpen, because the
    // countdown reads that field and not the stored stamp; otherwise the chest would still count
    // as ready on the next frame.
    lastChestOpen = PeriodStamp::giftChest().renew();
}

void MainMenuScript::reflect(Reflection<MainMenuScript>& r) {
    // Members are registered under their exact spelling, odd ones included, so a name used from
    // outside has to match the string here. The chest's opening time is exposed for reading only.
    r.field("SoundOn", &MainMenuScript::SoundOn)
        .field("SoundOff", &MainMenuScript::SoundOff)
        .field("LowQ", &MainMenuScript::LowQ)
        .field("MedQ", &MainMenuScript::MedQ)
        .field("HighQ", &MainMenuScript::HighQ)
        .field("MainenuSound", &MainMenuScript::MainenuSound)
        .field("CashText", &MainMenuScript::CashText)
        .field("CashTextShop", &MainMenuScript::CashTextShop)
        .field("Diamondtext", &MainMenuScript::Diamondtext)
        .field("DiamondTextShop", &MainMenuScript::DiamondTextShop)
        .field("GiftDialog", &MainMenuScript::GiftDialog)
        .field("GifBtn", &MainMenuScript::GifBtn)
        .field("chestTimer", &MainMenuScript::chestTimer)
        .field("TimeInMintues", &MainMenuScript::TimeInMintues)
        .readOnly<TickCount>("lastChestOpen", [](const MainMenuScript& m) { return TickCount{m.lastChestOpen}; })
        .field("ExperienceBar", &MainMenuScript::ExperienceBar)
        .field("TotalExperience", &MainMenuScript::TotalExperience)
        .field("NameText", &MainMenuScript::NameText)
        .field("PlayerLevelText", &MainMenuScript::PlayerLevelText)
        .field("PlayerLevelTextStats", &MainMenuScript::PlayerLevelTextStats)
        .field("CPText", &MainMenuScript::CPText)
        .field("ExperienceText", &MainMenuScript::ExperienceText)
        .field("ExperienceTextStats", &MainMenuScript::ExperienceTextStats)
        .field("HuntedAnimalsText", &MainMenuScript::HuntedAnimalsText)
        .field("HealthTextStats", &MainMenuScript::HealthTextStats)
        .field("AttackTextStats", &MainMenuScript::AttackTextStats)
        .field("DefenceTextStats", &MainMenuScript::DefenceTextStats)
        .field("HealthAttributeText", &MainMenuScript::HealthAttributeText)
        .field("HealthAmount", &MainMenuScript::HealthAmount)
        .field("DefenceAttributeText", &MainMenuScript::DefenceAttributeText)
        .field("DefenceAmount", &MainMenuScript::DefenceAmount)
        .field("AttackattributeText", &MainMenuScript::AttackattributeText)
        .field("AttackAmount", &MainMenuScript::AttackAmount)
        .field("flagno", &MainMenuScript::flagno)
        .field("MaleBtn", &MainMenuScript::MaleBtn)
        .field("FemaleBtn", &MainMenuScript::FemaleBtn)
        .field("Flag", &MainMenuScript::Flag)
        .field("Loading", &MainMenuScript::Loading)
        .field("MainMenuItems", &MainMenuScript::MainMenuItems)
        .field("AnimItems", &MainMenuScript::AnimItems)
        .field("skipbtn", &MainMenuScript::skipbtn)
        .field("FreeModeLock", &MainMenuScript::FreeModeLock)
        .field("DisplayText", &MainMenuScript::DisplayText)
        .field("MoreAppsLink", &MainMenuScript::MoreAppsLink)
        .field("RateUsLink", &MainMenuScript::RateUsLink)
        .method("MainStart", &MainMenuScript::MainStart)
        .method("AnimationStart", &MainMenuScript::AnimationStart)
        .method("DisplayText1", &MainMenuScript::DisplayText1)
        .method("skipon", &MainMenuScript::skipon)
        .method("SelectQuality", &MainMenuScript::SelectQuality)
        .method("SelectSound", &MainMenuScript::SelectSound)
        .method("GenderClick", &MainMenuScript::GenderClick)
        .method("HideFlags", &MainMenuScript::HideFlags)
        .method("PlayBtnClicked", &MainMenuScript::PlayBtnClicked)
        .method("AdCall", &MainMenuScript::AdCall)
        .method("MoreAppsBtn", &MainMenuScript::MoreAppsBtn)
        .method("RateUsBtn", &MainMenuScript::RateUsBtn)
        .method("Screen2", &MainMenuScript::Screen2)
        .method("Screen3", &MainMenuScript::Screen3)
        .method("Screen4", &MainMenuScript::Screen4)
        .method("HealthAttributeBtnClicked", &MainMenuScript::HealthAttributeBtnClicked)
        .method("DefenceAttributeBtnClicked", &MainMenuScript::DefenceAttributeBtnClicked)
        .method("AttackAttributeBtnClicked", &MainMenuScript::AttackAttributeBtnClicked)
        .method("isChestReady", &MainMenuScript::isChestReady)
        .method("GiftBtnClicked", &MainMenuScript::GiftBtnClicked);
}

}  // namespace fen
