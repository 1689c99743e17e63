#pragma once
// FieldView: what the player makes of the level on screen and on the minimap, as one goal to head
// for. It looks at what is shown in the level being played — live prey, coins, the items the pick
// button takes (power item, ghost, plant, mate), finish lines and the places the minimap marks —
// and picks what the level's objective asks for next:
//   1. carrying a ghost or a plant: the nearest finish line (the delivery place);
//   2. an item to pick up;   3. a coin;   4. prey to hunt;   5. a finish line;
//   6. a place the minimap marks (a checkpoint, a meeting place), unless the player already stands there.
// Nearest first within each kind.

#include <optional>

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"

namespace fen {

class GameplayHandlerScript;

class FieldView {
public:
    enum class Kind { Delivery, Item, Coin, Prey, Finish, Marked };

    struct Goal {
        Kind kind;
        Ref<GameObject> object;
        glm::vec3 position;
    };

    // `carrying`: the player shows a ghost or a plant in its jaw.
    static std::optional<Goal> choose(GameplayHandlerScript& game, const glm::vec3& from, bool carrying);

private:
    struct Nearest {
        GameObject* object = nullptr;
        float distance = 0.0f;
        void offer(GameObject& candidate, float d);
    };
};

}  // namespace fen
