/*
 * Waits a random delay through invoke, then activates child 0 and disables itself.
 */
#include "game/creatures/AgainActiveScript.h"

#include "platform/core/GameObject.h"
#include "platform/runtime/Random.h"

namespace fen {

namespace {
constexpr int shortestDelay = 15;
constexpr int longestDelay = 19;
}  // namespace

void AgainActiveScript::onEnable() {
    // The range's upper end is exclusive, hence the + 1 that lets 19 come up.
    invoke("Active", static_cast<float>(Random::range(shortestDelay, longestDelay + 1)));
}

void AgainActiveScript::Active() {
    if (GameObject* animal = gameObject().child(0)) animal->setActive(true);
    setEnabled(false);
}

void AgainActiveScript::reflect(Reflection<AgainActiveScript>& r) { r.method("Active", &AgainActiveScript::Active); }

}  // namespace fen
