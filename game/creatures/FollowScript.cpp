#include "game/creatures/FollowScript.h"

#include "game/creatures/BrenvikInput.h"
#include "game/gameplay/GameplayHandlerScript.h"
#include "game/state/ProgressKeys.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Time.h"

namespace fen {

namespace {

constexpr int familyLevel = 2;
constexpr float arrivedDistance = 5.0f;
constexpr float pullSpeed = 1.0f;

}  // namespace

void FollowScript::start() {
    isDis = true;
    GameplayHandlerScript* game = GameplayHandlerScript::instance;
    if (!game) return;
    if (Prefs::getInt(keys::CurrentLevel, defaults::CurrentLevel) == familyLevel) {
        GameObject* level = game->activeLevel.get();
        Target = level ? level->child(1) : nullptr;
    } else {
        Target = game->Player;
    }
}

void FollowScript::update() {
    GameObject* target = Target.get();
    if (!target) return;
    Transform& t = transform();
    glm::vec3 goal = target->transform().position();
    GameplayHandlerScript* game = GameplayHandlerScript::instance;
    if (isDis && game && game->isGameStart) {
        glm::vec3 position = t.position();
        glm::vec3 way = goal - position;
        float left = glm::length(way);
        float step = pullSpeed * Time::deltaTime();
        t.setPosition(left <= step ? goal : position + way * (step / left));
    }
    if (glm::distance(t.position(), goal) >= arrivedDistance) {
        isDis = true;
        return;
    }
    isDis = false;
    GameObject* parent = gameObject().parent();
    if (!parent || parent->name != "Family Cub") return;
    if (auto* input = gameObject().getComponent<BrenvikInput>()) {
        input->setEnabled(false);
        input->alwaysForward = false;
    }
}

void FollowScript::reflect(Reflection<FollowScript>& r) {
    r.field("Target", &FollowScript::Target).field("isDis", &FollowScript::isDis);
}

}  // namespace fen

using fen::FollowScript;
FEN_REGISTER_COMPONENT(FollowScript)
