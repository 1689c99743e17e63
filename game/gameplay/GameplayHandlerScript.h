#pragma once
// GameplayHandlerScript: the controller of the gameplay scene. It plays one level per scene load:
// when it starts it sets the stored level up (its animal, spawn point, environment, sky, objective
// and introduction) and waits for the player to confirm the objective; then, each frame while play
// runs, it raises `Move` for the hunted animals and drains stamina. It keeps the player's vitals,
// purse and kill count on the play screen, runs the timed completion chain and the failure, and
// handles pause, restart, home, the rewarded video and the play buttons.
//
// Timing: every later step is an operation scheduled by name in scaled time, so a pause (time scale
// 0) holds the chain, the damage flash and the failure; a scene load drops them. Other components
// reach the controller through `instance()`, the level's PlayState while it is awake; the creatures
// reach it only as that PlayState.

#include <string>
#include <vector>

#include "game/state/PlayState.h"
#include "game/state/SceneLinks.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Material.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace fen {

class BrenvikInput;

class GameplayHandlerScript : public Component, public PlayState {
public:
    // The level's controller: the current play state, when this controller provides it.
    static GameplayHandlerScript* instance();
    // `Move` and `isgamecomplete` are the play state's; a level start does not clear `Move`.

    // Developer switch: store testLevel and testMode when the controller wakes, before anything reads them.
    bool Testing = false;
    int testLevel = 1;
    int testMode = 1;

    float health = 100.0f;
    float currenthealth = 100.0f;
    float stamina = 100.0f;
    float Experience = 0.0f;
    int Cash = 0;
    int Diamond = 0;
    int LevelWiseTotalKillCount = 0;
    int currentKillCount = 0;
    bool isGameStart = false;
    int currentLevel = 1;
    int currentLevelGA = 1;
    int totalLevels = 1;
    int coinsreward = 0;
    int staminareward = 0;
    int Killsreward = 0;
    int totalreward = 0;
    std::string AttackingAnimal;

    Ref<GameObject> LevelsObject;
    std::vector<Ref<GameObject>> Levels;
    Ref<GameObject> activeLevel;
    Ref<GameObject> Wolf;
    Ref<GameObject> Cub;
    Ref<GameObject> Player;
    Ref<GameObject> FamilyCub;
    Ref<GameObject> UpgradeScene;
    Ref<GameObject> cam;
    Ref<Camera> ManinCamera;
    std::vector<Ref<GameObject>> Env;
    std::vector<Ref<Material>> Skybox_Materials;
    std::vector<Ref<GameObject>> skillunlocked;
    Ref<GameObject> Minimap;
    Ref<GameObject> SnowParticals;

    Ref<GameObject> ObjectiveDialog;
    Ref<GameObject> Intro;
    Ref<GameObject> GameplayButtons;
    Ref<GameObject> btns;
    Ref<GameObject> TutorialUI;
    Ref<GameObject> QuestBtn;
    Ref<Text> ObjectiveText;
    Ref<Text> AgeText;
    Ref<Text> CashText;
    Ref<Text> DiamondText;

    Ref<Text> HealthText;
    Ref<Text> StaminaText;
    Ref<Text> ExpereienceText;
    Ref<Text> TargetCount;
    Ref<Image> HealthBar;
    Ref<Image> StaminaBar;
    Ref<Image> ExpereinceBar;
    Ref<GameObject> DamageEffect;

    Ref<GameObject> PauseDialog;
    Ref<GameObject> CompleteDialog;
    Ref<GameObject> FailDialog;
    Ref<GameObject> CompleteSplash;
    Ref<GameObject> FailSplash;
    Ref<GameObject> NextBtn;
    Ref<Text> CoinsRewardText;
    Ref<Text> StaminaRewardText;
    Ref<Text> KilsRewardText;
    Ref<Text> TotalRewardText;
    // Its parent object is the unlock notice.
    Ref<Text> LevelLeftText;
    // The store page the cross-promotion button opens.
    std::string CrossPromotionLink;

    // Scene references that turned out missing, reported once each.
    SceneLinks links{"GameplayHandlerScript"};

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // Level start and set-up.
    void GameStart();
    void MainCamera_Cull_Layer_Distances();
    void SetSkyBoxOfEnvironment();
    void IntroOkBtnClicked();
    void UpgradeOn();
    void ObjectiveOkBtnClicked();

    // The play state the creatures see.
    bool gameStarted() const override { return isGameStart; }
    void setGameStarted(bool started) override { isGameStart = started; }
    GameObject* player() const override { return Player.get(); }
    GameObject* camera() const override { return cam.get(); }
    GameObject* level() const override { return activeLevel.get(); }
    GameObject* skillCover(std::size_t index) const override;
    void setAttackingAnimal(std::string_view species) override { AttackingAnimal = species; }

    // Vitals, purse and kill count.
    void DamageCall(float h) override;
    void DamageEffectCall();
    void AddHealth(float h) override;
    void AddStamina(float s) override;
    void AddExperience(float h) override;
    void AddCash(int Val) override;
    void AddDiamond(int Val) override;
    void UpdateKillCount(int val) override;

    // Level end, pause and navigation.
    void Comp();
    void Final();
    void GameComplete();
    void nextbtnTrue();
    void GameFail();
    void FinalFail();
    void PauseBtnClicked();
    void ResumeBtnClicked();
    void RestartBtnClicked();
    void HomeBtnClicked();
    void VideoButtonClicked();
    void CompleteMethod(bool completed);
    void Adcall();
    void CP();

    // Play buttons, passed to the player's input component.
    void Jump();
    void Run();
    void Attack();
    void Skillbtn(int no);

    static void reflect(Reflection<GameplayHandlerScript>& r);

private:
    void showHealth();
    void showStamina(const std::string& figure);
    void playAttackSound();
    // The completion's stored level advance and unlock notice, then its cash rewards.
    void storeProgress();
    void payRewards();
    // The player's death: Death on its input, the failure splash, the failure after the delay.
    void die(float failDelay);
    BrenvikInput* playerInput();

    // Set by the first failure of the level run; later ones do nothing.
    bool failed = false;
};

}  // namespace fen
