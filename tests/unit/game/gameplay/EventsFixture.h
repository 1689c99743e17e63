#pragma once
// A gameplay scene built in code for the player's events: a controller with 21 levels, each laid
// out as the levels are (opening set, target group, the zone of child 2 with its beacon at child 1,
// the delivered scene of child 3, a spawn point), the play screen parts the events touch, and a
// wolf carrying PlayerHandlerScript. Items are objects with a trigger and a tag, made on demand.

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "game/gameplay/GameplayHandlerScript.h"
#include "game/gameplay/LevelHandler.h"
#include "game/gameplay/PlayerHandlerScript.h"
#include "game/state/ProgressKeys.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "tests/unit/platform/runtime/StoreFixture.h"

namespace fen::test {

class EventsFixture : public StoreFixture {
protected:
    static constexpr int levelCount = 21;

    GameplayHandlerScript* game = nullptr;
    PlayerHandlerScript* events = nullptr;
    GameObject* wolf = nullptr;

    void SetUp() override {
        Services::analytics().reset();
        Services::ads().reset();
        StoreFixture::SetUp();
    }

    // Loads the scene with `level` stored as the one to play; the objective is not confirmed yet.
    void loadLevel(int level) {
        Prefs::setInt(keys::CurrentLevel, level);
        loadBuilt([this](Scene& s) { build(s); });
        frames(1);
    }

    void build(Scene& s) {
        game = &s.createRoot("GameManager").addComponent<GameplayHandlerScript>();
        GameObject& levels = s.createRoot("Levels");
        for (int n = 1; n <= levelCount; ++n) buildLevel(levels.createChild("Level " + std::to_string(n)));
        game->LevelsObject = &levels;

        wolf = &s.createRoot("Wolf");
        game->Wolf = wolf;
        GameObject& canvas = s.createRoot("Canvas");
        GameObject& buttons = canvas.createChild("GameplayButtons");
        game->GameplayButtons = &buttons;
        GameObject& pick = buttons.createChild("PickBtn");
        GameObject& tutorial = canvas.createChild("TutorialUI");
        for (int i = 0; i < 5; ++i) tutorial.createChild("Part " + std::to_string(i)).setActive(i != 2);
        tutorial.child(4)->addComponent<Text>();
        tutorial.setActive(false);
        game->TutorialUI = &tutorial;
        game->CompleteSplash = &hidden(canvas, "CompleteSplash");
        game->CompleteDialog = &hidden(canvas, "CompleteDialog");
        game->FailDialog = &hidden(canvas, "FailDialog");
        game->ObjectiveDialog = &canvas.createChild("ObjectiveDialog");

        events = &wolf->addComponent<PlayerHandlerScript>();
        events->PickBtn = &pick;
        pick.setActive(false);
        events->BlackImg = &hidden(canvas, "BlackImg");
        // Kept off the wolf, whose children are the models of the model swap.
        GameObject& mouth = s.createRoot("Mouth");
        events->GhostinJaw = &hidden(mouth, "GhostinJaw");
        events->PlantinJaw = &hidden(mouth, "PlantinJaw");
    }

    static GameObject& hidden(GameObject& parent, const std::string& name) {
        GameObject& object = parent.createChild(name);
        object.setActive(false);
        return object;
    }

    static void buildLevel(GameObject& level) {
        level.setActive(false);
        level.createChild("Opening");
        level.createChild("Targets").createChild("Target");
        GameObject& zone = hidden(level, "Zone");
        zone.createChild("Marker");
        hidden(zone, "Beacon");
        hidden(level, "Delivered");
        LevelHandler& handler = level.addComponent<LevelHandler>();
        handler.playerType = PlayerType::Wolf;
        handler.playerSpawnPosition = &level.createChild("SpawnPoint");
    }

    // A thing with a trigger: a tagged item, a finish line, a coin, a checkpoint by its name.
    GameObject& thing(const std::string& tag, const std::string& name = "Thing") {
        GameObject& object = scene().createRoot(name);
        object.tag = tag;
        object.addComponent<BoxCollider>().isTrigger = true;
        return object;
    }

    void enter(PlayerHandlerScript& handler, GameObject& other) {
        handler.onTriggerEnter(*other.getComponent<Collider>());
    }
    void enter(GameObject& other) { enter(*events, other); }
    void leave(GameObject& other) { events->onTriggerExit(*other.getComponent<Collider>()); }

    GameObject& level() { return *game->activeLevel; }
    bool shown(const Ref<GameObject>& object) const { return object && object->activeSelf(); }
};

}  // namespace fen::test
