#pragma once
// MainMenuScript: the main menu of the menu scene. Each refresh (MainStart: at start, at the end of
// the intro, from AnimationStart) reads the whole profile from the store and shows it, applies the
// quality, sound and gender settings, asks for a banner and reports screen 1. It plays the intro of
// four timed lines once per player, reports the later menu screens, buys attribute upgrades with
// cash and runs the gift chest, whose readiness and countdown it checks every frame.

#include <cstdint>
#include <string>
#include <vector>

#include "game/state/OnceLog.h"
#include "game/state/SceneLinks.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace fen {

class MainMenuScript : public Component {
public:
    Ref<GameObject> SoundOn, SoundOff;
    Ref<GameObject> LowQ, MedQ, HighQ;
    Ref<AudioSource> MainenuSound;
    Ref<Text> CashText, CashTextShop;
    Ref<Text> Diamondtext, DiamondTextShop;
    // Gift chest: GifBtn's child 0 is the ready marker, child 1 carries a second button; GiftDialog's
    // child 2 is the closed chest, child 3 the reward part with the reward text on its child 0.
    Ref<GameObject> GiftDialog, GifBtn;
    Ref<Text> chestTimer;
    float TimeInMintues = 1440.0f;
    std::uint64_t lastChestOpen = 0;
    Ref<Image> ExperienceBar;
    float TotalExperience = 0.0f;
    Ref<Text> NameText;
    Ref<Text> PlayerLevelText, PlayerLevelTextStats;
    Ref<Text> CPText;
    Ref<Text> ExperienceText, ExperienceTextStats;
    Ref<Text> HuntedAnimalsText;
    Ref<Text> HealthTextStats, AttackTextStats, DefenceTextStats;
    Ref<Text> HealthAttributeText, HealthAmount;
    Ref<Text> DefenceAttributeText, DefenceAmount;
    Ref<Text> AttackattributeText, AttackAmount;
    int flagno = 0;
    // Child 1 of each gender button is its selection marker.
    Ref<GameObject> MaleBtn, FemaleBtn;
    std::vector<Ref<GameObject>> Flag;
    Ref<GameObject> Loading;
    Ref<GameObject> MainMenuItems;
    Ref<GameObject> AnimItems;
    Ref<GameObject> skipbtn;
    Ref<GameObject> FreeModeLock;
    Ref<Text> DisplayText;
    // The store pages the more-apps and rate-us controls open.
    std::string MoreAppsLink, RateUsLink;

    void start() override;
    void update() override;

    void MainStart();
    void AnimationStart();
    Routine DisplayText1();
    void skipon();
    void SelectQuality(int val);
    void SelectSound(int val);
    void GenderClick(int val);
    void HideFlags();
    void PlayBtnClicked();
    void AdCall();
    void MoreAppsBtn();
    void RateUsBtn();
    void Screen2();
    void Screen3();
    void Screen4();

    void HealthAttributeBtnClicked();
    void DefenceAttributeBtnClicked();
    void AttackAttributeBtnClicked();

    bool isChestReady();
    void GiftBtnClicked();

    static void reflect(Reflection<MainMenuScript>& r);

private:
    void showBalances();
    void readChestStamp();
    void showFlag();
    void showProfile();
    void showUpgrades();
    float chestRemainingSeconds() const;
    void showIntroLine(bool shown);
    // Charges the next upgrade of one attribute and shows the new levels and prices; false (with the
    // log line) when the cash does not cover it.
    bool buyUpgrade(std::string_view levelKey, int levelDefault, std::string_view priceKey, int priceDefault);

    OnceLog badData;
    // Scene references that turned out missing, reported once each.
    SceneLinks links{"MainMenuScript"};
};

}  // namespace fen
