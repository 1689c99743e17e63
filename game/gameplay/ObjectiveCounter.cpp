/*
 * Picks one of two counters from the level's data, then refreshes the coin figure from the
 * player's component. The decision is retried each frame until the controller has an active level.
 */
#include "game/gameplay/ObjectiveCounter.h"

#include <string>

#include "game/creatures/EnemyScript.h"
#include "game/gameplay/GameplayHandlerScript.h"
#include "game/gameplay/PlayerHandlerScript.h"

namespace fen {

namespace {

bool holdsHuntedAnimals(const GameObject& level) {
    const GameObject* targets = level.childCount() > 1 ? level.child(1) : nullptr;
    if (!targets) return false;
    // The search takes in inactive objects, as the target group may still be hidden when the
    // decision is made.
    for (std::size_t i = 0; i < targets->childCount(); ++i)
        if (targets->child(i)->getComponentInChildren<EnemyScript>(true)) return true;
    return false;
}

void show(GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->setActive(shown);
}

}  // namespace

void ObjectiveCounter::update() {
    if (!decided && !decide()) return;
    if (coinGoal > 0) showCoins();
}

bool ObjectiveCounter::decide() {
    const GameplayHandlerScript* game = GameplayHandlerScript::instance();
    const GameObject* level = game ? game->activeLevel.get() : nullptr;
    if (!level) return false;
    // Set only once a level is there, so earlier frames try again and later ones never look up the
    // level or the player anew.
    decided = true;
    coinGoal = PlayerHandlerScript::coinsToComplete(game->currentLevel);
    if (GameObject* animal = game->Player.get()) player = animal->getComponent<PlayerHandlerScript>();
    show(KillCounter.get(), coinGoal == 0 && holdsHuntedAnimals(*level));
    show(CoinCounter ? &CoinCounter->gameObject() : nullptr, coinGoal > 0);
    return true;
}

void ObjectiveCounter::showCoins() {
    int coins = player ? player->coincount : 0;
    // coinsShown starts at -1, so even 0 coins is written once, as "0 / 3" on level 2; after that
    // the text changes only with the count.
    if (coins == coinsShown || !CoinCounter) return;
    coinsShown = coins;
    CoinCounter->text = std::to_string(coins) + " / " + std::to_string(coinGoal);
}

void ObjectiveCounter::reflect(Reflection<ObjectiveCounter>& r) {
    r.field("KillCounter", &ObjectiveCounter::KillCounter).field("CoinCounter", &ObjectiveCounter::CoinCounter);
}

}  // namespace fen
