/*
 * Runs the shop and selection screen for wolves, environments and skills, keeping what is owned
 * and chosen in the preferences. Starting restores the stored choices and brings the highlights,
 * locks and models in line with them. Browsing moves currentBus, and showBusStatus then either
 * stores an owned wolf as the choice or offers an unowned one at its price. Purchases follow one
 * path: try to spend from a purse, record the unlock, then refresh the controls and balance texts.
 * Wolves cost cash, while environments and skills cost diamonds. Wolf and environment numbers
 * start at 1 and their list entries at 0, hence the many "- 1" steps.
 */
#include "game/menus/CarSelectionScript.h"

#include <algorithm>
#include <string>

#include "game/state/Entries.h"
#include "game/state/ProgressKeys.h"
#include "game/state/Purse.h"
#include "game/state/TextFormat.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/services/Services.h"

namespace fen {

namespace {

// Sets where browsing wraps round and which stored wolf numbers count as valid, whatever the
// length of the scene's lists.
constexpr int wolfCount = 5;
constexpr int skillCount = 5;
constexpr int videoReward = 500;
constexpr float adDelay = 1.0f;
// Longer than adDelay, so that the ad call comes before the scene is replaced.
constexpr float loadDelay = 2.0f;

// A missing entry reads as 0, which suits a price label but not a sale; the environment and skill
// purchases therefore ask hasEntry first.
int priceAt(const std::vector<int>& prices, int index) {
    return index >= 0 && index < static_cast<int>(prices.size()) ? prices[static_cast<std::size_t>(index)] : 0;
}

bool hasEntry(const std::vector<int>& prices, int index) {
    return index >= 0 && index < static_cast<int>(prices.size());
}

}  // namespace

void CarSelectionScript::start() {
    // A stored price overrides the one set in the scene, and the scene's price is the fallback
    // when none is stored.
    for (int i = 0; i < skillCount && i < static_cast<int>(skillprice.size()); ++i)
        skillprice[static_cast<std::size_t>(i)] =
            Prefs::getInt(skillPriceKey(i), skillprice[static_cast<std::size_t>(i)]);

    totalEnv = Prefs::getInt(keys::TotalEnv, defaults::TotalEnv);
    showUnlockedEnvironments();

    currentMode = Prefs::getInt(keys::ENV, defaults::ENV);
    int environments = static_cast<int>(EnvHighLight.size());
    // An empty list skips the correction, because clamp needs its lower bound 1 to be no greater
    // than the upper. With 3 environments, a stored 7 highlights environment 3; only the field is
    // corrected, and the stored value stays.
    if (environments > 0 && (currentMode < 1 || currentMode > environments)) {
        int shown = std::clamp(currentMode, 1, environments);
        badData.warning("ENV " + std::to_string(currentMode) + " is not one of the environments 1 to " +
                        std::to_string(environments) + "; highlighting environment " + std::to_string(shown));
        currentMode = shown;
    }
    HideAllEnvHighlight();
    setEntryActive(EnvHighLight, currentMode - 1, true);

    bool valid = true;
    // currentBus has to be known before HideAllVehicles, which shows that wolf's models again
    // after hiding the rest.
    currentBus = storedWolf(valid);
    // Scheduled calls run in scaled time, so AdCall and LoadLevel would never come due if a paused
    // game had left the scale at 0.
    Time::setTimeScale(1.0f);
    HideAllVehicles();
    moveHighlight(currentBus);
    showBusStatus(currentBus, valid);

    // Entry i pairs with the stored key for i + 1: overlay 2 is lifted when the flag under
    // skillLockedKey(3) is 1, so 1 means unlocked despite the key's name.
    for (int i = 0; i < static_cast<int>(skilllocked.size()); ++i)
        if (Prefs::getInt(skillLockedKey(i + 1), defaults::SkillLocked) == 1) setEntryActive(skilllocked, i, false);
}

void CarSelectionScript::update() {
    // Polled each frame because a rewarded video can become available while the screen is open.
    // The buttons are only brought up here, not hidden again, so VideoButtonClicked repeats the
    // check.
    if (!Services::ads().isRewardedAvailable()) return;
    links.show(VideoButton, true, "VideoButton");
    links.show(VideoBtnShop, true, "VideoBtnShop");
}

// Gives a wolf number that can be shown even when the stored one is out of range: 0 becomes 1 and
// 9 becomes 5. The flag valid tells the caller that the number was corrected, so that it is not
// saved as if the player had chosen it.
int CarSelectionScript::storedWolf(bool& valid) const {
    int stored = Prefs::getInt(keys::SelectedBus, defaults::SelectedBus);
    valid = stored >= 1 && stored <= wolfCount;
    if (valid) return stored;
    int shown = std::clamp(stored, 1, wolfCount);
    badData.warning("SelectedBus " + std::to_string(stored) + " is not one of the wolves 1 to " +
                    std::to_string(wolfCount) + "; showing wolf " + std::to_string(shown));
    return shown;
}

// Wolf 1 is owned from the beginning and needs no stored flag.
bool CarSelectionScript::isOwned(int wolf) {
    return wolf == 1 || Prefs::getInt(busStatusKey(wolf), defaults::BusStatus) == 1;
}

void CarSelectionScript::HideAllVehicles() {
    setAllActive(Wolf, false);
    setAllActive(WolfCubs, false);
    setEntryActive(Wolf, currentBus - 1, true);
    setEntryActive(WolfCubs, currentBus - 1, true);
}

void CarSelectionScript::HideAllHighlight() { setAllActive(BtnHighLight, false); }

void CarSelectionScript::HideAllEnvHighlight() { setAllActive(EnvHighLight, false); }

void CarSelectionScript::moveHighlight(int wolf) {
    HideAllHighlight();
    setEntryActive(BtnHighLight, wolf - 1, true);
}

// The entry for player actions: an owned wolf shown this way also becomes the stored choice.
void CarSelectionScript::BusStatus(int busNumber) { showBusStatus(busNumber, true); }

// Matches the lock, buy button and price to the wolf's stored status. With choose false nothing is
// written: a stored wolf 9 is shown as wolf 5, but the store keeps 9 until the player picks an
// owned wolf.
void CarSelectionScript::showBusStatus(int busNumber, bool choose) {
    int status = busNumber == 1 ? 1 : Prefs::getInt(busStatusKey(busNumber), defaults::BusStatus);
    if (status == 1) {
        links.show(Locked, false, "Locked");
        links.show(BuyButton, false, "BuyButton");
        links.show(CoinImage, false, "CoinImage");
        links.setText(VehiclePriceText, "", "VehiclePriceText");
        // Looking at an owned wolf is enough to select it; an unowned one leaves SelectedBus
        // alone, which is what lets showChosenWolf return to the earlier choice.
        if (choose) Prefs::setInt(keys::SelectedBus, busNumber);
    } else if (status == 0) {
        links.show(Locked, true, "Locked");
        links.show(BuyButton, true, "BuyButton");
        links.show(CoinImage, true, "CoinImage");
        links.setText(VehiclePriceText, formatNumber(priceAt(WolfPrices, busNumber - 1)), "VehiclePriceText");
    }
}

void CarSelectionScript::LeftButtonClicked() {
    // Wraps at the ends: left of wolf 1 is wolf 5, and RightButtonClicked goes from 5 back to 1.
    currentBus = currentBus <= 1 ? wolfCount : currentBus - 1;
    HideAllVehicles();
    BusStatus(currentBus);
}

void CarSelectionScript::RightButtonClicked() {
    currentBus = currentBus >= wolfCount ? 1 : currentBus + 1;
    HideAllVehicles();
    BusStatus(currentBus);
}

void CarSelectionScript::PlayerTextureBtnClicked(int Val) {
    currentBus = Val;
    BusStatus(Val);
    moveHighlight(Val);
}

void CarSelectionScript::BackBtnClicked() { showChosenWolf(); }

// Drops a wolf that was only being looked at. With wolf 2 stored and an unowned wolf 4 on view,
// currentBus, the price controls and the highlight go back to 2.
void CarSelectionScript::showChosenWolf() {
    bool valid = true;
    currentBus = storedWolf(valid);
    showBusStatus(currentBus, valid);
    moveHighlight(currentBus);
}

void CarSelectionScript::BuyButtonClicked() {
    // An owned wolf has nothing left to buy; charging for it again would only lose cash.
    if (isOwned(currentBus)) {
        BusStatus(currentBus);
        return;
    }
    Purse cash = Purse::cash();
    // A failed spend ends here, before any ownership flag is written.
    if (!cash.trySpend(priceAt(WolfPrices, currentBus - 1))) {
        links.show(NotEnoughCashDialog, true, "NotEnoughCashDialog");
        return;
    }
    // The flag has to be stored before BusStatus runs, since that reads it back to decide between
    // the owned and the for-sale controls.
    Prefs::setInt(busStatusKey(currentBus), 1);
    showCash(cash.amount());
    BusStatus(currentBus);
    Prefs::setInt(keys::SelectedBus, currentBus);
}

void CarSelectionScript::YesButtonClickedBuyDialog() {
    links.show(BuyDialog, false, "BuyDialog");
    BuyButtonClicked();
}

void CarSelectionScript::NoButtonClickedBuyDialog() {
    links.show(BuyDialog, false, "BuyDialog");
    BusStatus(currentBus);
}

void CarSelectionScript::OkButtonNotEnoughCash() { links.show(NotEnoughCashDialog, false, "NotEnoughCashDialog"); }

void CarSelectionScript::SelectButtonClicked() {
    // On an unowned wolf this button acts as the buy button and stops there; starting the game
    // takes another press once the wolf is owned.
    if (!isOwned(currentBus)) {
        BuyButtonClicked();
        return;
    }
    Prefs::setInt(keys::SelectedBus, currentBus);
    links.show(Loading, true, "Loading");
    // Both calls are scheduled at once, so the load comes 2 s after the press whether or not an ad
    // was available at 1 s.
    invoke("AdCall", adDelay);
    invoke("LoadLevel", loadDelay);
}

void CarSelectionScript::AdCall() {
    if (Services::ads().isInterstitialAvailable()) Services::ads().showInterstitial();
}

void CarSelectionScript::LoadLevel() { loadScene(Runtime::loadingScene); }

void CarSelectionScript::EnvSelectionClicked(int val) {
    HideAllEnvHighlight();
    setEntryActive(EnvHighLight, val - 1, true);
    Prefs::setInt(keys::ENV, val);
}

// Opens the first totalEnv entries, so a count of 2 hides overlays 0 and 1. It only lifts overlays
// and does not put any back.
void CarSelectionScript::showUnlockedEnvironments() {
    for (int i = 0; i < totalEnv && i < static_cast<int>(EnvLocked.size()); ++i) setEntryActive(EnvLocked, i, false);
}

void CarSelectionScript::BuyEnvBtnClicked(int val) {
    int unlocked = Prefs::getInt(keys::TotalEnv, defaults::TotalEnv);
    if (unlocked >= static_cast<int>(EnvLocked.size())) {
        // Every environment is open already: the count would pass the environments for nothing.
        Log::info("Every environment is unlocked already");
        return;
    }
    // Checked before the purse is touched, so a wrong number costs nothing and no refund is
    // needed.
    if (!hasEntry(EnvPrices, val - 1)) {
        Log::error("BuyEnvBtnClicked: there is no environment " + std::to_string(val));
        return;
    }
    Purse diamonds = Purse::diamonds();
    if (!diamonds.trySpend(priceAt(EnvPrices, val - 1))) {
        showNotEnoughNotice();
        return;
    }
    Prefs::setInt(keys::TotalEnv, Purse::sum(unlocked, 1));
    // Reading the count back keeps the field equal to the store before showUnlockedEnvironments
    // uses it as its bound.
    totalEnv = Prefs::getInt(keys::TotalEnv, defaults::TotalEnv);
    showUnlockedEnvironments();
    showDiamonds(diamonds.amount());
}

// Remembers the tapped skill in skilln, which buyskillbtnclicked later buys, so this has to run
// first. Here val is a list index from 0: val 2 uses skillprice entry 2 but the lock flag under
// skillLockedKey(3).
void CarSelectionScript::checkskillstatus(int val) {
    skilln = val;
    // The skill at index 0 is not offered for sale, so its buy button stays hidden whatever its
    // flag says.
    if (val == 0) {
        links.show(buyskillbtn, false, "buyskillbtn");
        return;
    }
    if (Prefs::getInt(skillLockedKey(val + 1), defaults::SkillLocked) == 0) {
        links.show(buyskillbtn, true, "buyskillbtn");
        links.setText(skillpricettext, formatNumber(priceAt(skillprice, val)), "skillpricettext");
    } else {
        links.show(buyskillbtn, false, "buyskillbtn");
    }
}

void CarSelectionScript::buyskillbtnclicked() {
    if (!hasEntry(skillprice, skilln)) {
        Log::error("buyskillbtnclicked: there is no skill at index " + std::to_string(skilln));
        return;
    }
    Purse diamonds = Purse::diamonds();
    if (!diamonds.trySpend(priceAt(skillprice, skilln))) {
        showNotEnoughNotice();
        return;
    }
    // The flag key is one above the index, matching what start and checkskillstatus read; the
    // overlay and price use the index itself.
    Prefs::setInt(skillLockedKey(skilln + 1), 1);
    setEntryActive(skilllocked, skilln, false);
    links.show(buyskillbtn, false, "buyskillbtn");
    showDiamonds(diamonds.amount());
}

// Only rewrites the price label, without changing skilln or any lock. Index 0 is left out, as it
// is in checkskillstatus.
void CarSelectionScript::skillunlock(int i) {
    if (i >= 1 && i <= 4) links.setText(skillpricettext, formatNumber(priceAt(skillprice, i)), "skillpricettext");
}

void CarSelectionScript::VideoButtonClicked() {
    if (!Services::ads().isRewardedAvailable()) return;
    // The video may close after this screen is gone; the reward then has nowhere to go.
    Ref<CarSelectionScript> self(this);
    Services::ads().showRewarded([self](bool watched) {
        if (CarSelectionScript* screen = self.get()) screen->CompleteMethod(watched);
    });
    Log::info("Video first");
}

// A video that was not watched to the end pays nothing.
void CarSelectionScript::CompleteMethod(bool completed) {
    if (!completed) return;
    // The result of earn goes straight to the labels as the cash balance to display.
    showCash(Purse::cash().earn(videoReward));
    Log::info("Video");
}

void CarSelectionScript::showCash(int cash) {
    links.setText(cashText, formatNumber(cash), "cashText");
    links.setText(CashTextShop, formatNumber(cash), "CashTextShop");
}

void CarSelectionScript::showDiamonds(int diamonds) {
    links.setText(DiamondText, formatNumber(diamonds), "DiamondText");
    links.setText(DiamondTextShop, formatNumber(diamonds), "DiamondTextShop");
}

// Places a copy of the notice under Can for each failed diamond purchase, leaving the original in
// the scene as the template.
void CarSelectionScript::showNotEnoughNotice() {
    GameObject* original = links.need(NotEnoughText, "NotEnoughText");
    if (!original) return;
    GameObject& notice = instantiate(*original, Can.get());
    // Position and rotation are copied after the copy has its parent, so that it ends up exactly
    // where the original stands.
    notice.transform().setPosition(original->transform().position());
    notice.transform().setRotation(original->transform().rotation());
    notice.setActive(true);
}

// The names are used as text elsewhere: "AdCall" and "LoadLevel" must stay the same as the strings
// given to invoke in SelectButtonClicked.
void CarSelectionScript::reflect(Reflection<CarSelectionScript>& r) {
    r.field("cashText", &CarSelectionScript::cashText)
        .field("CashTextShop", &CarSelectionScript::CashTextShop)
        .field("DiamondText", &CarSelectionScript::DiamondText)
        .field("DiamondTextShop", &CarSelectionScript::DiamondTextShop)
        .field("Wolf", &CarSelectionScript::Wolf)
        .field("WolfCubs", &CarSelectionScript::WolfCubs)
        .field("BtnHighLight", &CarSelectionScript::BtnHighLight)
        .field("WolfPrices", &CarSelectionScript::WolfPrices)
        .field("Locked", &CarSelectionScript::Locked)
        .field("BuyButton", &CarSelectionScript::BuyButton)
        .field("VehiclePriceText", &CarSelectionScript::VehiclePriceText)
        .field("CoinImage", &CarSelectionScript::CoinImage)
        .field("BuyDialog", &CarSelectionScript::BuyDialog)
        .field("NotEnoughCashDialog", &CarSelectionScript::NotEnoughCashDialog)
        .field("EnvHighLight", &CarSelectionScript::EnvHighLight)
        .field("EnvLocked", &CarSelectionScript::EnvLocked)
        .field("EnvPrices", &CarSelectionScript::EnvPrices)
        .field("skillprice", &CarSelectionScript::skillprice)
        .field("skilllocked", &CarSelectionScript::skilllocked)
        .field("buyskillbtn", &CarSelectionScript::buyskillbtn)
        .field("skillpricettext", &CarSelectionScript::skillpricettext)
        .field("NotEnoughText", &CarSelectionScript::NotEnoughText)
        .field("Can", &CarSelectionScript::Can)
        .field("VideoButton", &CarSelectionScript::VideoButton)
        .field("VideoBtnShop", &CarSelectionScript::VideoBtnShop)
        .field("Loading", &CarSelectionScript::Loading)
        .field("currentBus", &CarSelectionScript::currentBus)
        .field("currentMode", &CarSelectionScript::currentMode)
        .field("totalEnv", &CarSelectionScript::totalEnv)
        .field("skilln", &CarSelectionScript::skilln)
        .method("PlayerTextureBtnClicked", &CarSelectionScript::PlayerTextureBtnClicked)
        .method("LeftButtonClicked", &CarSelectionScript::LeftButtonClicked)
        .method("RightButtonClicked", &CarSelectionScript::RightButtonClicked)
        .method("BuyButtonClicked", &CarSelectionScript::BuyButtonClicked)
        .method("YesButtonClickedBuyDialog", &CarSelectionScript::YesButtonClickedBuyDialog)
        .method("NoButtonClickedBuyDialog", &CarSelectionScript::NoButtonClickedBuyDialog)
        .method("OkButtonNotEnoughCash", &CarSelectionScript::OkButtonNotEnoughCash)
        .method("SelectButtonClicked", &CarSelectionScript::SelectButtonClicked)
        .method("BackBtnClicked", &CarSelectionScript::BackBtnClicked)
        .method("EnvSelectionClicked", &CarSelectionScript::EnvSelectionClicked)
        .method("BuyEnvBtnClicked", &CarSelectionScript::BuyEnvBtnClicked)
        .method("checkskillstatus", &CarSelectionScript::checkskillstatus)
        .method("buyskillbtnclicked", &CarSelectionScript::buyskillbtnclicked)
        .method("skillunlock", &CarSelectionScript::skillunlock)
        .method("VideoButtonClicked", &CarSelectionScript::VideoButtonClicked)
        .method("CompleteMethod", &CarSelectionScript::CompleteMethod)
        .method("AdCall", &CarSelectionScript::AdCall)
        .method("LoadLevel", &CarSelectionScript::LoadLevel)
        .method("BusStatus", &CarSelectionScript::BusStatus)
        .method("HideAllVehicles", &CarSelectionScript::HideAllVehicles)
        .method("HideAllHighlight", &CarSelectionScript::HideAllHighlight)
        .method("HideAllEnvHighlight", &CarSelectionScript::HideAllEnvHighlight);
}

}  // namespace fen
