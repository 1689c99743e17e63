/*
 * Runs one level from its opening to its reward or failure. awake registers the controller as the
 * current play state, start sets up the scene through GameStart, and the objective dialog's button
 * sets isGameStart, which lets update raise Move and drain stamina. Kills lead through the delayed
 * chain Comp, Final and GameComplete; lost health leads to a delayed GameFail, spent stamina to a
 * direct one. Level, money and experience are read from Prefs at the start, and the level is
 * written back only after the result is known. Screen objects go through links, which takes a name
 * to report for each.
 */
#include "game/gameplay/GameplayHandlerScript.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/creatures/AudioManager.h"
#include "game/creatures/BrenvikInput.h"
#include "game/creatures/PadRumble.h"
#include "game/gameplay/LevelOpening.h"
#include "game/gameplay/LevelProgress.h"
#include "game/gameplay/LevelSetup.h"
#include "game/state/FreeMode.h"
#include "game/state/ProgressKeys.h"
#include "game/state/Purse.h"
#include "game/state/TextFormat.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/services/Services.h"

namespace fen {

namespace {

constexpr float fullStamina = 100.0f;
// From 100 this lasts 100 / 0.1 = 1000 seconds of play without a refill.
constexpr float staminaDrainPerSecond = 0.1f;
constexpr int skillCount = 5;
// This level and the free mode are the two that UpdateKillCount does not complete by count.
constexpr int powerLevel = 8;
constexpr int huntIntroLevel = 4;
constexpr int firstHerdLevel = 13;
constexpr int lastHerdLevel = 20;
// Child indices count from 0, so this is the seventh child of the level object.
constexpr std::size_t extraGroupChild = 6;
constexpr const char* menuScene = "MainMenu";

std::string levelText(const char* prefix, int level) { return prefix + formatNumber(level); }

}  // namespace

// Gives null when no play state is current and also when the current one is of another type, so
// callers must test the result.
GameplayHandlerScript* GameplayHandlerScript::instance() { return dynamic_cast<GameplayHandlerScript*>(current); }

void GameplayHandlerScript::awake() {
    PlayState::current = this;
    // Done in awake so that the stored level is settled before GameStart reads CurrentLevel.
    LevelSetup::settleStoredLevel(*this);
}

void GameplayHandlerScript::onDestroy() {
    // Cleared only while it still points here: if the next scene's controller has already
    // registered, this one's late destruction must not remove it.
    if (PlayState::current == this) PlayState::current = nullptr;
}

// An index past the list and an empty slot both give null.
GameObject* GameplayHandlerScript::skillCover(std::size_t index) const {
    return index < skillunlocked.size() ? skillunlocked[index].get() : nullptr;
}

void GameplayHandlerScript::start() {
    // PauseBtnClicked sets the scale to 0, so each level begins by putting normal speed back.
    Time::setTimeScale(1.0f);
    Services::ads().showBanner(AdPosition::Top);
    // With the total at 0, a reward video finished before payRewards has run adds nothing.
    coinsreward = staminareward = Killsreward = totalreward = 0;
    MainCamera_Cull_Layer_Distances();
    SetSkyBoxOfEnvironment();
    GameStart();
}

void GameplayHandlerScript::MainCamera_Cull_Layer_Distances() {
    // Indices 6 to 11 are written below without a check, so Camera::layerCount has to be at least
    // 12.
    std::vector<float> distances(Camera::layerCount, 0.0f);
    distances[6] = 50.0f;
    distances[7] = distances[8] = 300.0f;
    distances[9] = distances[10] = distances[11] = 100.0f;
    if (Camera* camera = links.need(ManinCamera, "ManinCamera")) camera->setLayerCullDistances(distances);
}

void GameplayHandlerScript::SetSkyBoxOfEnvironment() {
    int environment = Prefs::getInt(keys::ENV, defaults::ENV);
    // A stored number outside 1 to 3 leaves both the environment objects and the sky as the scene
    // has them.
    if (environment < 1 || environment > 3) return;
    std::size_t index = static_cast<std::size_t>(environment - 1);
    // Environments 2 and 3 share the second sky.
    std::size_t sky = environment == 1 ? 0 : 1;
    // The object and the sky are checked separately, so a gap in one list does not keep the other
    // from being set. Environment 3 uses Env[2] and Skybox_Materials[1].
    if (index < Env.size())
        links.show(Env[index], true, "Env[" + formatNumber(static_cast<int>(index)) + "]");
    else
        links.report("Env[" + formatNumber(static_cast<int>(index)) + "]");
    if (sky < Skybox_Materials.size() && Skybox_Materials[sky])
        RenderSettings::setSkybox(Skybox_Materials[sky].get());
    else
        links.report("Skybox_Materials[" + formatNumber(static_cast<int>(sky)) + "]");
}

void GameplayHandlerScript::GameStart() {
    for (int n = 1; n <= skillCount; ++n) {
        // Only a stored value of exactly 1 hides the skill's cover; with any other value the cover
        // stays as the scene has it. Skill n belongs to cover n - 1.
        if (Prefs::getInt(skillLockedKey(n), defaults::SkillLocked) != 1) continue;
        std::size_t cover = static_cast<std::size_t>(n - 1);
        std::string name = "skillunlocked[" + formatNumber(n - 1) + "]";
        if (cover < skillunlocked.size())
            links.show(skillunlocked[cover], false, name);
        else
            links.report(name);
    }

    // Rebuilt from the holder's children, so a level's number is its child position plus one and
    // reordering the children renumbers the levels. Without a holder the list stays empty and no
    // level is started.
    Levels.clear();
    if (GameObject* holder = LevelsObject.get())
        for (std::size_t i = 0; i < holder->childCount(); ++i) Levels.emplace_back(holder->child(i));

    isGameStart = false;
    // This flag is static and outlives the scene. Without the reset, a death in the previous run
    // would keep die from being called in this one.
    isgamecomplete = false;
    failed = false;
    Cash = Prefs::getInt(keys::Cash, defaults::Cash);
    links.setText(CashText, formatNumber(Cash), "CashText");
    Diamond = Prefs::getInt(keys::Diamond, defaults::Diamond);
    links.setText(DiamondText, formatNumber(Diamond), "DiamondText");

    // The stored figure is both the maximum and the starting health.
    health = currenthealth = Prefs::getFloat(keys::HealthGameplay, defaults::HealthGameplay);

    Experience = Prefs::getFloat(keys::Experience, defaults::Experience);
    float total = Prefs::getFloat(keys::TotalExperience, defaults::TotalExperience);
    links.setFill(ExpereinceBar, Experience / total, "ExpereinceBar");
    links.setText(ExpereienceText, formatPair(Experience, total), "ExpereienceText");

    currentLevel = Prefs::getInt(keys::CurrentLevel, defaults::CurrentLevel);
    activeLevel = nullptr;
    // Level 5 takes Levels[4]. A number of 0 or one past the list leaves activeLevel null, which
    // is reported below while the rest of the start goes on.
    if (currentLevel >= 1 && currentLevel <= static_cast<int>(Levels.size())) activeLevel = Levels[currentLevel - 1];
    if (GameObject* level = links.need(activeLevel, "a level object for CurrentLevel")) {
        level->setActive(true);
        // The level is prepared before health, stamina and kills are shown, so whatever it changes
        // on this controller is what the player sees.
        LevelSetup::prepare(*this, *level);
    }

    // Adding a full amount draws the bars without overfilling them, because both methods cap at
    // the maximum: health 80 plus 80 comes back to 80.
    AddHealth(health);
    AddStamina(fullStamina);
    // Set back before UpdateKillCount(0), which writes the target text and also tests for
    // completion: with a target of 0 that call would schedule Comp at once.
    currentKillCount = 0;
    // Without a level there is nothing to count, and nothing to complete.
    if (activeLevel) UpdateKillCount(0);
    links.show(GameplayButtons, false, "GameplayButtons");
    // A separate copy for analytics. storeProgress moves currentLevel on to the next level before
    // the completion event is sent, and that event must name the level just played.
    currentLevelGA = Prefs::getInt(keys::CurrentLevel, defaults::CurrentLevel);

    Services::analytics().initializeProgression();
    std::string started = levelText("Start Level ", currentLevelGA);
    Services::analytics().progressionEvent(ProgressionStatus::Start, started);
    Services::analytics().logEvent(started);
}

void GameplayHandlerScript::IntroOkBtnClicked() {
    float size = 0.0f;
    // Only levels 2 to 4 let the player grow. On other levels the method returns before the resize
    // and before the upgrade scene is scheduled.
    switch (currentLevel) {
        case 2: size = 0.6f; break;
        case 3: size = 0.65f; break;
        case 4: size = 0.7f; break;
        default: return;
    }
    if (GameObject* player = links.need(Player, "Player")) player->transform().setLocalScale(glm::vec3(size));
    invoke("UpgradeOn", 0.0f);
}

void GameplayHandlerScript::UpgradeOn() { links.show(UpgradeScene, true, "UpgradeScene"); }

void GameplayHandlerScript::ObjectiveOkBtnClicked() {
    links.show(ObjectiveDialog, false, "ObjectiveDialog");
    links.show(GameplayButtons, true, "GameplayButtons");
    // From here update runs its body; until this button is clicked no Move is raised and no
    // stamina is lost.
    isGameStart = true;
    links.show(cam, true, "cam");
    links.show(UpgradeScene, false, "UpgradeScene");

    GameObject* level = activeLevel.get();
    // The general opening runs first, and the steps below add to it for particular levels. All of
    // them are skipped when there is no level object.
    if (level) LevelOpening::begin(*this, *level);
    Log::info(levelText("<color=yellow>Current Level: </color>", currentLevel));
    // Both ends are included, so levels 13 and 20 open their targets here too.
    if (level && currentLevel >= firstHerdLevel && currentLevel <= lastHerdLevel)
        LevelOpening::openTargets(*this, *level);
    if (level && currentLevel == freeMode::level)
        links.showChild(*level, extraGroupChild, true, "the extra group (child 6) of " + level->path());
    if (Prefs::getInt(keys::ENV, defaults::ENV) == 1) links.show(SnowParticals, true, "SnowParticals");
}

void GameplayHandlerScript::update() {
    if (!isGameStart) return;
    // Raised before the stamina test, so subscribers still move in the frame that ends the level.
    Move.raise();
    if (stamina >= 0.0f) {
        // The frame that takes stamina below 0 still shows it, and the next one calls GameFail.
        // That clears isGameStart, so the failing branch is not entered again.
        stamina -= staminaDrainPerSecond * Time::deltaTime();
        // During play the figure is the whole part, cut toward zero.
        showStamina(formatNumber(std::trunc(stamina)));
    } else {
        GameFail();
    }
}

void GameplayHandlerScript::DamageCall(float h) {
    // Written as a negation, the test also takes a NaN as no health.
    if (!(currenthealth > 0.0f)) {
        // Health ran out without a death (a level started at no health): die now, once.
        if (!isgamecomplete) die(3.0f);
        return;
    }
    currenthealth -= h;
    showHealth();
    PadRumble::hurt();
    links.show(DamageEffect, true, "DamageEffect");
    // The bitten wolf flinches (a one-off over whatever it is doing; no bool changes).
    if (GameObject* player = Player.get())
        if (auto* animator = player->getComponent<Animator>()) animator->Play("Hurt");
    playAttackSound();
    invoke("DamageEffectCall", 0.3f);
    // die sets isgamecomplete, so hits during the four-second wait go into the branch above and do
    // nothing more. A second death is never scheduled from here.
    if (currenthealth <= 0.0f && !isgamecomplete) die(4.0f);
}

// Shared by both deaths, which differ only in how long the splash stays before GameFail replaces
// it with the dialog. isGameStart is left set, so update goes on running through that delay.
void GameplayHandlerScript::die(float failDelay) {
    if (BrenvikInput* input = playerInput()) input->Death();
    links.show(FailSplash, true, "FailSplash");
    invoke("GameFail", failDelay);
    isgamecomplete = true;
}

void GameplayHandlerScript::playAttackSound() {
    // The name must match exactly; an attacker with another name, or none, makes no sound.
    if (AttackingAnimal == "Bear")
        AudioManager::play(&AudioManager::BearAttackSound);
    else if (AttackingAnimal == "Deer")
        AudioManager::play(&AudioManager::DeerAttackSound);
    else if (AttackingAnimal == "Fox")
        AudioManager::play(&AudioManager::FoxAttackSound);
    else if (AttackingAnimal == "Pig")
        AudioManager::play(&AudioManager::PigAttackSound);
}

void GameplayHandlerScript::DamageEffectCall() { links.show(DamageEffect, false, "DamageEffect"); }

void GameplayHandlerScript::showHealth() {
    // The bar takes a fraction and the text the plain figures: 30 of 120 fills 0.25.
    links.setFill(HealthBar, currenthealth / health, "HealthBar");
    links.setText(HealthText, formatPair(currenthealth, health), "HealthText");
}

void GameplayHandlerScript::AddHealth(float h) {
    // Only the upper end is held: 90 plus 20 with a maximum of 100 gives 100. A negative amount
    // would lower health without the death test that DamageCall makes.
    currenthealth = std::min(currenthealth + h, health);
    showHealth();
}

void GameplayHandlerScript::AddStamina(float s) {
    stamina = std::min(stamina + s, fullStamina);
    // Shows the figure uncut, unlike update, which drops the fraction first.
    showStamina(formatNumber(stamina));
}

// The figure comes as text so that the caller decides its rounding, while the bar uses the exact
// value. At 57.8 update passes 57 and the bar still fills 0.578.
void GameplayHandlerScript::showStamina(const std::string& figure) {
    links.setFill(StaminaBar, stamina / fullStamina, "StaminaBar");
    links.setText(StaminaText, figure + " / " + formatNumber(fullStamina), "StaminaText");
}

void GameplayHandlerScript::AddExperience(float h) {
    // Both figures are read afresh from Prefs, so the stored progress counts and not the
    // Experience member.
    float total = Prefs::getFloat(keys::TotalExperience, defaults::TotalExperience);
    float gathered = Prefs::getFloat(keys::Experience, defaults::Experience);
    // The level-up is tested before the gain: the call that finds a full bar empties it instead.
    if (gathered >= total) {
        // With a total of 100 and 90 gathered, a gain of 20 stores 110. The next call raises the
        // player's level and stores 0; the surplus of 10 and that call's own gain are not carried
        // over.
        Purse(keys::PlayerLevel, defaults::PlayerLevel).earn(1);
        gathered = 0.0f;
    } else {
        gathered += h;
    }
    Experience = gathered;
    links.setFill(ExpereinceBar, gathered / total, "ExpereinceBar");
    links.setText(ExpereienceText, formatPair(gathered, total), "ExpereienceText");
    Prefs::setFloat(keys::Experience, gathered);
}

// Cash takes the figure earn returns, so the member follows the purse and is not added up
// separately.
void GameplayHandlerScript::AddCash(int Val) { Cash = Purse::cash().earn(Val); }

void GameplayHandlerScript::AddDiamond(int Val) {
    Diamond = Purse::diamonds().earn(Val);
    links.setText(DiamondText, formatNumber(Diamond), "DiamondText");
}

void GameplayHandlerScript::UpdateKillCount(int val) {
    currentKillCount = Purse::sum(currentKillCount, val);
    links.setText(TargetCount, formatPair(currentKillCount, LevelWiseTotalKillCount), "TargetCount");
    bool countCompletes = currentLevel != powerLevel && currentLevel != freeMode::level;
    // Equality makes this fire when the target is reached and not again for kills beyond it: with
    // a target of 5, the fifth kill schedules Comp and a sixth does not.
    if (countCompletes && currentKillCount == LevelWiseTotalKillCount) invoke("Comp", 2.0f);
}

void GameplayHandlerScript::Comp() {
    // This level has its own ending scene, so the target group, child 2 and the player are
    // switched off to make way for it.
    if (currentLevel == huntIntroLevel) {
        if (GameObject* level = links.need(activeLevel, "activeLevel")) {
            links.showChild(*level, 3, true, "the ending scene (child 3) of " + level->path());
            links.showChild(*level, 1, false, "the target group (child 1) of " + level->path());
            links.showChild(*level, 2, false, "child 2 of " + level->path());
        }
        links.show(Player, false, "Player");
    }
    // The delays add up: 2 seconds from the last kill to Comp, 1 to Final and 3 to GameComplete,
    // so the dialog appears about 6 seconds after the kill.
    invoke("Final", 1.0f);
    AudioManager::play(&AudioManager::CompleteSound);
}

void GameplayHandlerScript::Final() {
    links.show(CompleteSplash, true, "CompleteSplash");
    invoke("GameComplete", 3.0f);
}

void GameplayHandlerScript::GameComplete() {
    links.show(CompleteSplash, false, "CompleteSplash");
    links.show(CompleteDialog, true, "CompleteDialog");
    // Ends the raising of Move and the stamina drain, so stamina can no longer run out behind the
    // dialog.
    isGameStart = false;

    // Progress is stored and the reward paid before the advertisement is asked for, so neither
    // depends on it.
    storeProgress();
    payRewards();
    Adcall();
    invoke("nextbtnTrue", 4.0f);
    // Uses currentLevelGA because currentLevel may already name the next level.
    std::string completed = levelText("Complete Level ", currentLevelGA);
    Services::analytics().progressionEvent(ProgressionStatus::Complete, completed);
    Services::analytics().logEvent(completed);
}

void GameplayHandlerScript::storeProgress() {
    // Read again from Prefs, so the step to the next level starts from the stored numbers and not
    // from members changed during play.
    currentLevel = Prefs::getInt(keys::CurrentLevel, defaults::CurrentLevel);
    totalLevels = Prefs::getInt(keys::totalLevels, defaults::totalLevels);
    LevelProgress next = LevelProgress::afterCompletion(currentLevel, totalLevels);
    // The members take the new numbers even when they are not to be stored; RestartBtnClicked
    // later tests currentLevel.
    currentLevel = next.currentLevel;
    totalLevels = next.totalLevels;
    if (next.notice == LevelProgress::Notice::ShowCount) {
        links.setText(LevelLeftText, formatNumber(next.levelsLeft) + " Levels left to unlock free mode",
                      "LevelLeftText");
    } else if (next.notice == LevelProgress::Notice::Hide) {
        Text* count = links.need(LevelLeftText, "LevelLeftText");
        // The whole notice is hidden through the text's parent, so the text must stay a direct
        // child of that panel.
        if (GameObject* notice = count ? count->gameObject().parent() : nullptr) notice->setActive(false);
    }
    // When nothing is to be stored, Prefs keeps the old level and a reload plays it again.
    if (next.stored) {
        Prefs::setInt(keys::CurrentLevel, currentLevel);
        Prefs::setInt(keys::totalLevels, totalLevels);
    }
}

void GameplayHandlerScript::payRewards() {
    // Drawn in this order: stamina, coins, kills. All three are paid as cash.
    staminareward = Random::range(100, 200);
    links.setText(StaminaRewardText, formatNumber(staminareward), "StaminaRewardText");
    coinsreward = Random::range(100, 200);
    links.setText(CoinsRewardText, formatNumber(coinsreward), "CoinsRewardText");
    // One amount is drawn and multiplied by the kills, in long long so that the product cannot
    // overflow an int. At 40 a kill, 5 kills give 200.
    Killsreward = Purse::sum(0, static_cast<long long>(Random::range(30, 60)) * currentKillCount);
    links.setText(KilsRewardText, formatNumber(Killsreward), "KilsRewardText");
    totalreward = Purse::sum(coinsreward + staminareward, Killsreward);
    links.setText(TotalRewardText, formatNumber(totalreward), "TotalRewardText");
    // With 150 for stamina, 120 for coins and 200 for kills, 470 is paid here. totalreward keeps
    // that figure for CompleteMethod.
    AddCash(totalreward);
}

void GameplayHandlerScript::nextbtnTrue() { links.show(NextBtn, true, "NextBtn"); }

void GameplayHandlerScript::GameFail() {
    // One failure per level run, however many of its causes arrive.
    if (failed) return;
    failed = true;
    // The splash is up only after a death; failing by stamina comes here without one.
    links.show(FailSplash, false, "FailSplash");
    links.show(FailDialog, true, "FailDialog");
    // Besides ending play, this keeps update from calling in again while stamina stays below 0.
    isGameStart = false;
    AudioManager::play(&AudioManager::FailSound);
    Adcall();
    std::string failedText = levelText("Fail Level ", currentLevelGA);
    Services::analytics().progressionEvent(ProgressionStatus::Fail, failedText);
    Services::analytics().logEvent(failedText);
}

void GameplayHandlerScript::FinalFail() {
    // Hidden here as well because GameFail returns early when the level has already failed, and
    // would then leave the splash up.
    links.show(FailSplash, false, "FailSplash");
    GameFail();
}

void GameplayHandlerScript::Adcall() {
    // When no advertisement is ready the call does nothing, so callers go on without waiting.
    if (Services::ads().isInterstitialAvailable()) Services::ads().showInterstitial();
}

void GameplayHandlerScript::PauseBtnClicked() {
    // isGameStart is not touched, so the pause rests on the time scale alone and ResumeBtnClicked
    // only has to set it back.
    Time::setTimeScale(0.0f);
    links.show(PauseDialog, true, "PauseDialog");
    Adcall();
}

void GameplayHandlerScript::ResumeBtnClicked() {
    Time::setTimeScale(1.0f);
    links.show(PauseDialog, false, "PauseDialog");
}

void GameplayHandlerScript::RestartBtnClicked() {
    // After a stored completion the reload plays the next level, because GameStart reads the
    // number from Prefs; after a failure the same level comes again.
    Time::setTimeScale(1.0f);
    // After the free mode is completed there is no next level to play.
    if (currentLevel <= freeMode::level)
        loadScene(activeSceneIndex());
    else
        loadScene(menuScene);
}

void GameplayHandlerScript::HomeBtnClicked() {
    // The scale belongs to Time and not to this scene, so it is put back before leaving a paused
    // level.
    Time::setTimeScale(1.0f);
    loadScene(menuScene);
}

void GameplayHandlerScript::VideoButtonClicked() {
    if (!Services::ads().isRewardedAvailable()) return;
    // The video may close after this scene is gone; the reward is then dropped with it.
    Ref<GameplayHandlerScript> self(this);
    Services::ads().showRewarded([self](bool watched) {
        if (GameplayHandlerScript* controller = self.get()) controller->CompleteMethod(watched);
    });
}

void GameplayHandlerScript::CompleteMethod(bool completed) {
    if (!completed) return;
    // payRewards has already paid the total once, so paying it again doubles it: after 470 the
    // text shows 940 and another 470 is added. totalreward itself does not change.
    links.setText(TotalRewardText, formatNumber(Purse::sum(totalreward, totalreward)), "TotalRewardText");
    AddCash(totalreward);
}

void GameplayHandlerScript::CP() {
    if (CrossPromotionLink.empty())
        links.report("CrossPromotionLink");
    else
        Services::links().open(CrossPromotionLink);
}

BrenvikInput* GameplayHandlerScript::playerInput() {
    GameObject* player = links.need(Player, "Player");
    BrenvikInput* input = player ? player->getComponent<BrenvikInput>() : nullptr;
    // Reported only when the player exists, so a missing player gives one report and not two.
    // Callers get null in both cases and skip the action.
    if (player && !input) links.report("a BrenvikInput on the Player");
    return input;
}

void GameplayHandlerScript::Jump() {
    BrenvikInput* input = playerInput();
    if (!input) return;
    // Disabling the input around the jump zeroes the movement once.
    input->setEnabled(false);
    input->Jump();
    input->setEnabled(true);
}

void GameplayHandlerScript::Run() {
    if (BrenvikInput* input = playerInput()) input->Run();
}

void GameplayHandlerScript::Attack() {
    if (BrenvikInput* input = playerInput()) input->Attack();
}

void GameplayHandlerScript::Skillbtn(int no) {
    // The number is passed on as given, with no range check on this side.
    if (BrenvikInput* input = playerInput()) input->SkillBtnClicked(no);
}

void GameplayHandlerScript::reflect(Reflection<GameplayHandlerScript>& r) {
    using G = GameplayHandlerScript;
    // Names are given as strings. The methods started through invoke, such as Comp, Final and
    // GameFail, are among those listed, so a rename has to be made here and in the invoke calls
    // together.
    r.staticField("isgamecomplete", &G::isgamecomplete)
        .field("Testing", &G::Testing)
        .field("testLevel", &G::testLevel)
        .field("testMode", &G::testMode)
        .field("health", &G::health)
        .field("currenthealth", &G::currenthealth)
        .field("stamina", &G::stamina)
        .field("Experience", &G::Experience)
        .field("Cash", &G::Cash)
        .field("Diamond", &G::Diamond)
        .field("LevelWiseTotalKillCount", &G::LevelWiseTotalKillCount)
        .field("currentKillCount", &G::currentKillCount)
        .field("isGameStart", &G::isGameStart)
        .field("currentLevel", &G::currentLevel)
        .field("currentLevelGA", &G::currentLevelGA)
        .field("totalLevels", &G::totalLevels)
        .field("coinsreward", &G::coinsreward)
        .field("staminareward", &G::staminareward)
        .field("Killsreward", &G::Killsreward)
        .field("totalreward", &G::totalreward)
        .field("AttackingAnimal", &G::AttackingAnimal)
        .field("LevelsObject", &G::LevelsObject)
        .field("Levels", &G::Levels)
        .field("activeLevel", &G::activeLevel)
        .field("Wolf", &G::Wolf)
        .field("Cub", &G::Cub)
        .field("Player", &G::Player)
        .field("FamilyCub", &G::FamilyCub)
        .field("UpgradeScene", &G::UpgradeScene)
        .field("cam", &G::cam)
        .field("ManinCamera", &G::ManinCamera)
        .field("Env", &G::Env)
        .field("Skybox_Materials", &G::Skybox_Materials)
        .field("skillunlocked", &G::skillunlocked)
        .field("Minimap", &G::Minimap)
        .field("SnowParticals", &G::SnowParticals)
        .field("ObjectiveDialog", &G::ObjectiveDialog)
        .field("Intro", &G::Intro)
        .field("GameplayButtons", &G::GameplayButtons)
        .field("btns", &G::btns)
        .field("TutorialUI", &G::TutorialUI)
        .field("QuestBtn", &G::QuestBtn)
        .field("ObjectiveText", &G::ObjectiveText)
        .field("AgeText", &G::AgeText)
        .field("CashText", &G::CashText)
        .field("DiamondText", &G::DiamondText)
        .field("HealthText", &G::HealthText)
        .field("StaminaText", &G::StaminaText)
        .field("ExpereienceText", &G::ExpereienceText)
        .field("TargetCount", &G::TargetCount)
        .field("HealthBar", &G::HealthBar)
        .field("StaminaBar", &G::StaminaBar)
        .field("ExpereinceBar", &G::ExpereinceBar)
        .field("DamageEffect", &G::DamageEffect)
        .field("PauseDialog", &G::PauseDialog)
        .field("CompleteDialog", &G::CompleteDialog)
        .field("FailDialog", &G::FailDialog)
        .field("CompleteSplash", &G::CompleteSplash)
        .field("FailSplash", &G::FailSplash)
        .field("NextBtn", &G::NextBtn)
        .field("CoinsRewardText", &G::CoinsRewardText)
        .field("StaminaRewardText", &G::StaminaRewardText)
        .field("KilsRewardText", &G::KilsRewardText)
        .field("TotalRewardText", &G::TotalRewardText)
        .field("LevelLeftText", &G::LevelLeftText)
        .field("CrossPromotionLink", &G::CrossPromotionLink)
        .method("GameStart", &G::GameStart)
        .method("MainCamera_Cull_Layer_Distances", &G::MainCamera_Cull_Layer_Distances)
        .method("SetSkyBoxOfEnvironment", &G::SetSkyBoxOfEnvironment)
        .method("IntroOkBtnClicked", &G::IntroOkBtnClicked)
        .method("UpgradeOn", &G::UpgradeOn)
        .method("ObjectiveOkBtnClicked", &G::ObjectiveOkBtnClicked)
        .method("DamageCall", &G::DamageCall)
        .method("DamageEffectCall", &G::DamageEffectCall)
        .method("AddHealth", &G::AddHealth)
        .method("AddStamina", &G::AddStamina)
        .method("AddExperience", &G::AddExperience)
        .method("AddCash", &G::AddCash)
        .method("AddDiamond", &G::AddDiamond)
        .method("UpdateKillCount", &G::UpdateKillCount)
        .method("Comp", &G::Comp)
        .method("Final", &G::Final)
        .method("GameComplete", &G::GameComplete)
        .method("nextbtnTrue", &G::nextbtnTrue)
        .method("GameFail", &G::GameFail)
        .method("FinalFail", &G::FinalFail)
        .method("PauseBtnClicked", &G::PauseBtnClicked)
        .method("ResumeBtnClicked", &G::ResumeBtnClicked)
        .method("RestartBtnClicked", &G::RestartBtnClicked)
        .method("HomeBtnClicked", &G::HomeBtnClicked)
        .method("VideoButtonClicked", &G::VideoButtonClicked)
        .method("CompleteMethod", &G::CompleteMethod)
        .method("Adcall", &G::Adcall)
        .method("CP", &G::CP)
        .method("Jump", &G::Jump)
        .method("Run", &G::Run)
        .method("Attack", &G::Attack)
        .method("Skillbtn", &G::Skillbtn);
}

}  // namespace fen
