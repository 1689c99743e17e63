/*
 * Applies a level's stored description to the running scene: SetPlayer swaps the controller's two
 * animals and hands over the chosen one, and the other method copies the texts into the
 * controller's dialogs. Both look the controller up on each call and do nothing while there is
 * none. LevelSetup::prepare reads the controller's Player straight after SetPlayer, so the change
 * has to be finished when that call returns.
 */
#include "game/gameplay/LevelHandler.h"

#include "game/gameplay/GameplayHandlerScript.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Text.h"

namespace fen {

// The names stand in the order of the enumerators, Cub = 0 and Wolf = 1; keep both lists in step
// when a type is added.
const std::vector<std::string>& enumNames(PlayerType) {
    static const std::vector<std::string> names{"Cub", "Wolf"};
    return names;
}

void LevelHandler::SetPlayer() {
    GameplayHandlerScript* game = GameplayHandlerScript::instance();
    if (!game) return;
    Ref<GameObject> chosen;
    Ref<GameObject> other;
    switch (playerType) {
        case PlayerType::Cub:
            chosen = game->Cub;
            other = game->Wolf;
            break;
        case PlayerType::Wolf:
            chosen = game->Wolf;
            other = game->Cub;
            break;
        default:
            Log::warning(gameObject().path() + ": player type " + std::to_string(static_cast<int>(playerType)) +
                         " is neither Cub nor Wolf; the scene's Player plays");
            return;
    }
    // A missing chosen animal is reported under its field name, while the other is hidden only if
    // it is there. Player takes the chosen reference even when it is empty, and prepare then skips
    // placing it.
    if (GameObject* o = game->links.need(chosen, playerType == PlayerType::Cub ? "Cub" : "Wolf")) o->setActive(true);
    if (GameObject* o = other.get()) o->setActive(false);
    game->Player = chosen;
}

void LevelHandler::Set_Objective_Age_And_Introduction() {
    GameplayHandlerScript* game = GameplayHandlerScript::instance();
    if (!game) return;
    game->links.setText(game->AgeText, age_Text, "AgeText");
    game->links.setText(game->ObjectiveText, objective_Text, "ObjectiveText");
    if (!isShowIntroduction) return;
    GameObject* intro = game->links.need(game->Intro, "Intro");
    if (!intro) return;
    // The story is the Text on the first child of Intro. Without it the dialog still opens, after
    // a report.
    GameObject* story = intro->child(0);
    Text* storyText = story ? story->getComponent<Text>() : nullptr;
    if (storyText)
        storyText->text = introduction_Text;
    else
        game->links.report("the introduction text (a Text on child 0 of Intro)");
    intro->setActive(true);
}

void LevelHandler::reflect(Reflection<LevelHandler>& r) {
    r.field("playerType", &LevelHandler::playerType)
        .field("playerSpawnPosition", &LevelHandler::playerSpawnPosition)
        .field("age_Text", &LevelHandler::age_Text)
        .field("objective_Text", &LevelHandler::objective_Text)
        .field("introduction_Text", &LevelHandler::introduction_Text)
        .field("isShowIntroduction", &LevelHandler::isShowIntroduction)
        .method("SetPlayer", &LevelHandler::SetPlayer)
        .method("Set_Objective_Age_And_Introduction", &LevelHandler::Set_Objective_Age_And_Introduction);
}

}  // namespace fen
