/*
 * Turns the stored level number into a playable scene in two calls. settleStoredLevel corrects the
 * number in the preferences; prepare later works on the activated level object, picking and
 * placing the animal before the minimap, the extras and the camera use it. The steps share the
 * controller's fields, above all Player, which SetPlayer fills and the later steps read. Missing
 * scene objects are reported, and steps that do not depend on them still run.
 */
#include "game/gameplay/LevelSetup.h"

#include <algorithm>

#include "game/environment/NightSkyManager.h"
#include "game/environment/StormManager.h"
#include "game/gameplay/GameplayHandlerScript.h"
#include "game/gameplay/LevelHandler.h"
#include "game/gameplay/LevelProgress.h"
#include "game/minimap/MinimapController.h"
#include "game/state/FreeMode.h"
#include "game/state/ProgressKeys.h"
#include "game/state/TextFormat.h"
#include "platform/animal/FreeLookCameraRig.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Log.h"

namespace fen {

namespace {

constexpr int cubsLevel = 2;
constexpr int growthLevelSmall = 3;
constexpr int growthLevelLarge = 4;
constexpr int stormLevel = 16;
constexpr int nightLevel = 19;

}  // namespace

void LevelSetup::settleStoredLevel(GameplayHandlerScript& game) {
    // Written before the level is read back below, so a test level outside the range is corrected
    // like any other.
    if (game.Testing) {
        Prefs::setInt(keys::SelectedMode, game.testMode);
        Prefs::setInt(keys::CurrentLevel, game.testLevel);
    }
    GameObject* holder = game.links.need(game.LevelsObject, "LevelsObject");
    int levelCount = holder ? static_cast<int>(holder->childCount()) : 0;
    // With no level objects there is nothing to clamp to, and std::clamp needs an upper bound no
    // lower than the lower one; a range of 1 to 0 would be undefined behaviour.
    if (levelCount == 0) return;
    int stored = Prefs::getInt(keys::CurrentLevel, defaults::CurrentLevel);
    // Above the last level (the free mode completed) plays the free mode again; below 1, level 1.
    int playable = std::clamp(stored, 1, levelCount);
    // With 21 level objects a stored 22 becomes 21 and a stored 0 becomes 1; a stored 7 is left
    // alone without a write.
    if (playable == stored) return;
    Prefs::setInt(keys::CurrentLevel, playable);
    Log::warning("CurrentLevel " + formatNumber(stored) + " has no level object; playing level " +
                 formatNumber(playable));
}

void LevelSetup::prepare(GameplayHandlerScript& game, GameObject& level) {
    if (LevelHandler* handler = level.getComponent<LevelHandler>()) {
        // SetPlayer has to come before Player is read: it decides which animal is placed and
        // followed.
        handler->SetPlayer();
        handler->Set_Objective_Age_And_Introduction();
        if (GameObject* player = game.links.need(game.Player, "Player")) {
            placePlayer(game, *player, handler->playerSpawnPosition.get());
            followPlayer(game, *player);
        }
    } else {
        game.links.report("a LevelHandler on " + level.path());
    }
    GameObject* targets = level.child(1);
    // Counts direct children only, whatever they hold: a group of 5 children gives a total of 5.
    // Without the group the total is 0.
    game.LevelWiseTotalKillCount = targets ? static_cast<int>(targets->childCount()) : 0;
    if (!targets) game.links.report("the target group (child 1) of " + level.path());
    setUpExtras(game);
    aimCamera(game);
}

void LevelSetup::placePlayer(GameplayHandlerScript& game, GameObject& player, GameObject* spawn) {
    if (!spawn) {
        game.links.report("playerSpawnPosition of level " + formatNumber(game.currentLevel));
        return;
    }
    player.transform().setPosition(spawn->transform().position());
    // The spawn point's rotation relative to its own parent, as the level was laid out.
    player.transform().setRotation(spawn->transform().localRotation());
}

void LevelSetup::followPlayer(GameplayHandlerScript& game, GameObject& player) {
    GameObject* minimap = game.links.need(game.Minimap, "Minimap");
    if (!minimap) return;
    if (MinimapController* overlay = minimap->getComponent<MinimapController>())
        overlay->setTarget(player.transform());
    else
        game.links.report("a MinimapController on Minimap");
}

void LevelSetup::setUpExtras(GameplayHandlerScript& game) {
    int level = game.currentLevel;
    if (level == cubsLevel) {
        if (GameObject* cubs = game.links.need(game.FamilyCub, "FamilyCub")) {
            cubs->setActive(true);
            if (GameObject* player = game.Player.get()) {
                // The player already stands at its spawn point, as prepare places it before the
                // extras, so the cubs start where it does.
                cubs->transform().setPosition(player->transform().position());
                cubs->transform().setRotation(player->transform().rotation());
            }
        }
    }
    if (level == growthLevelSmall || level == growthLevelLarge) {
        GameObject* cutScene = game.links.need(game.UpgradeScene, "UpgradeScene");
        GameObject* model = cutScene ? cutScene->child(0) : nullptr;
        // One model serves both levels: its scale is 0.6 on level 3 and 0.65 on level 4, equal on
        // all three axes.
        if (model)
            model->transform().setLocalScale(glm::vec3(level == growthLevelSmall ? 0.6f : 0.65f));
        else if (cutScene)
            game.links.report("the growing model (child 0) of UpgradeScene");
    }
    if (level == stormLevel) {
        if (StormManager::instance)
            StormManager::instance->ChangeToStormSky();
        else
            game.links.report("a StormManager");
    }
    if (level == nightLevel) {
        if (NightSkyManager::instance)
            NightSkyManager::instance->ChangeToNightSky();
        else
            game.links.report("a NightSkyManager");
    }
    // Runs on every level, so the button is also hidden wherever the level is not the free mode.
    game.links.show(game.QuestBtn, level == freeMode::level, "QuestBtn");
}

void LevelSetup::aimCamera(GameplayHandlerScript& game) {
    GameObject* player = game.Player.get();
    if (!player) return;
    // The rig waits inactive until play starts, so the search includes inactive objects.
    FreeLookCameraRig* rig = findObjectOfType<FreeLookCameraRig>(true);
    // The rig follows the animal's CamPivot child rather than its root, so each playable animal
    // needs one; without it the rig's target is left as it was.
    GameObject* pivot = player->findChild("CamPivot");
    if (!rig)
        game.links.report("a FreeLookCameraRig");
    else if (!pivot)
        game.links.report("the CamPivot child of " + player->path());
    else
        rig->SetTarget(pivot);
}

}  // namespace fen
