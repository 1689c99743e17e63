/*
 * Walks the active level once, sorts each active object into at most one kind and keeps the
 * nearest of each. The first kind with a candidate then wins, however far away it is. The order of
 * the Kind values is thus the order of preference, and they also index the array, whose size must
 * match their number.
 */
#include "app/autoplay/FieldView.h"

#include <array>
#include <string>

#include "game/creatures/EnemyScript.h"
#include "game/gameplay/GameplayHandlerScript.h"
#include "game/minimap/MinimapMarker.h"

namespace fen {

namespace {

// A marked place closer than this is where the player already stands.
constexpr float standingThere = 1.0f;

bool isItemTag(const std::string& tag) { return tag == "power" || tag == "Ghost" || tag == "Plant" || tag == "Mate"; }

// Height is ignored, so a goal on a ledge overhead counts as near.
float groundDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

bool isPrey(const GameObject& object) {
    const EnemyScript* animal = object.getComponent<EnemyScript>();
    return animal && animal->isLive() && animal->health > 0.0f;
}

bool isMarked(const GameObject& object) {
    const MinimapMarker* marker = object.getComponent<MinimapMarker>();
    return marker && marker->isLive();
}

}  // namespace

void FieldView::Nearest::offer(GameObject& candidate, float d) {
    // The comparison is strict, so at equal distance the object met first stays.
    if (!object || d < distance) {
        object = &candidate;
        distance = d;
    }
}

std::optional<FieldView::Goal> FieldView::choose(GameplayHandlerScript& game, const glm::vec3& from, bool carrying) {
    GameObject* level = game.activeLevel.get();
    if (!level || !level->activeInHierarchy()) return std::nullopt;

    std::array<Nearest, 6> nearest;
    auto at = [&](Kind kind) -> Nearest& { return nearest[static_cast<std::size_t>(kind)]; };
    level->forEachInHierarchy([&](GameObject& object) {
        if (!object.activeInHierarchy()) return;
        float d = groundDistance(from, object.transform().position());
        // The order of these tests matters: live prey counts as prey whatever its tag, and a
        // marker is considered only when nothing else fits.
        if (isPrey(object))
            at(Kind::Prey).offer(object, d);
        else if (object.tag == "Coin")
            at(Kind::Coin).offer(object, d);
        else if (isItemTag(object.tag))
            at(Kind::Item).offer(object, d);
        else if (object.tag == "Complete")
            at(carrying ? Kind::Delivery : Kind::Finish).offer(object, d);
        else if (isMarked(object) && d > standingThere)
            at(Kind::Marked).offer(object, d);
    });

    // A coin 20 away beats prey 3 away, because Coin comes before Prey.
    for (std::size_t k = 0; k < nearest.size(); ++k) {
        if (GameObject* object = nearest[k].object)
            return Goal{static_cast<Kind>(k), Ref<GameObject>(object), object->transform().position()};
    }
    return std::nullopt;
}

}  // namespace fen
