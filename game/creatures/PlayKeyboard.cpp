#include "game/creatures/PlayKeyboard.h"

#include <string>

#include "game/gameplay/GameplayHandlerScript.h"
#include "platform/input/Input.h"
#include "platform/runtime/Time.h"

namespace fen {

namespace {

void tapOnKey(const char* key, const Ref<Button>& button) {
    if (button && Input::getKeyDown(key)) button->click();
}

}  // namespace

void PlayKeyboard::update() {
    if (Time::timeScale() == 0.0f) {
        tapOnKey("Escape", resumeButton);
        return;
    }
    tapOnKey("J", jumpButton);
    tapOnKey("R", runButton);
    tapOnKey("F", attackButton);
    tapOnKey("E", pickButton);
    tapOnKey("Escape", pauseButton);
    for (std::size_t i = 0; i < skillButtons.size(); ++i)
        if (!isSkillCovered(i)) tapOnKey(std::to_string(i + 1).c_str(), skillButtons[i]);
}

bool PlayKeyboard::isSkillCovered(std::size_t index) {
    const GameplayHandlerScript* game = GameplayHandlerScript::instance;
    if (!game || index >= game->skillunlocked.size()) return false;
    const GameObject* cover = game->skillunlocked[index].get();
    return cover && cover->activeInHierarchy();
}

void PlayKeyboard::reflect(Reflection<PlayKeyboard>& r) {
    r.field("jumpButton", &PlayKeyboard::jumpButton)
        .field("runButton", &PlayKeyboard::runButton)
        .field("attackButton", &PlayKeyboard::attackButton)
        .field("skillButtons", &PlayKeyboard::skillButtons)
        .field("pickButton", &PlayKeyboard::pickButton)
        .field("pauseButton", &PlayKeyboard::pauseButton)
        .field("resumeButton", &PlayKeyboard::resumeButton);
}

}  // namespace fen

using fen::PlayKeyboard;
FEN_REGISTER_COMPONENT(PlayKeyboard)
