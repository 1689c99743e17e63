#pragma once
// CarSelectionScript: the shop and chooser of the menu scene, on the same object as the main menu.
// Wolves are browsed (the arrows wrap between 5 and 1), bought with cash and chosen by being put on
// show while owned; environments unlock in order and skills are bought with diamonds; rewarded
// videos pay cash. Select on an owned wolf stores it, offers an interstitial after 1 s and loads the
// loading scene after 2 s. Wolf n, environment n and skill index i use entry n-1 / i of the arrays.

#include <vector>

#include "game/state/OnceLog.h"
#include "game/state/SceneLinks.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace fen {

class CarSelectionScript : public Component {
public:
    Ref<Text> cashText, CashTextShop;
    Ref<Text> DiamondText, DiamondTextShop;
    std::vector<Ref<GameObject>> Wolf, WolfCubs;
    std::vector<Ref<GameObject>> BtnHighLight;
    std::vector<int> WolfPrices;
    Ref<GameObject> Locked;
    Ref<GameObject> BuyButton;
    Ref<Text> VehiclePriceText;
    Ref<GameObject> CoinImage;
    Ref<GameObject> BuyDialog;
    Ref<GameObject> NotEnoughCashDialog;
    std::vector<Ref<GameObject>> EnvHighLight;
    std::vector<Ref<GameObject>> EnvLocked;
    std::vector<int> EnvPrices;
    std::vector<int> skillprice;
    std::vector<Ref<GameObject>> skilllocked;
    Ref<GameObject> buyskillbtn;
    Ref<Text> skillpricettext;
    Ref<GameObject> NotEnoughText;
    Ref<GameObject> Can;
    Ref<GameObject> VideoButton, VideoBtnShop;
    Ref<GameObject> Loading;
    int currentBus = 1;
    int currentMode = 1;
    int totalEnv = 1;
    int skilln = 0;

    void start() override;
    void update() override;

    void PlayerTextureBtnClicked(int Val);
    void LeftButtonClicked();
    void RightButtonClicked();
    void BuyButtonClicked();
    void YesButtonClickedBuyDialog();
    void NoButtonClickedBuyDialog();
    void OkButtonNotEnoughCash();
    void SelectButtonClicked();
    void BackBtnClicked();
    void EnvSelectionClicked(int val);
    void BuyEnvBtnClicked(int val);
    void checkskillstatus(int val);
    void buyskillbtnclicked();
    void skillunlock(int i);
    void VideoButtonClicked();
    void CompleteMethod(bool completed);
    void AdCall();
    void LoadLevel();
    void BusStatus(int busNumber);
    void HideAllVehicles();
    void HideAllHighlight();
    void HideAllEnvHighlight();

    static void reflect(Reflection<CarSelectionScript>& r);

private:
    static bool isOwned(int wolf);
    // Shows whether wolf n is owned; an owned wolf becomes the chosen one unless `choose` is false.
    void showBusStatus(int busNumber, bool choose);
    // The chosen wolf as stored; a number outside 1 to 5 is reported and shown as the nearest wolf,
    // with `valid` false so that nothing is stored for it.
    int storedWolf(bool& valid) const;
    void showChosenWolf();
    void moveHighlight(int wolf);
    void showUnlockedEnvironments();
    void showCash(int cash);
    void showDiamonds(int diamonds);
    void showNotEnoughNotice();

    mutable OnceLog badData;
    // Scene references that turned out missing, reported once each.
    SceneLinks links{"CarSelectionScript"};
};

}  // namespace fen
