#include "game/creatures/AIScript.h"

#include "game/gameplay/GameplayHandlerScript.h"

namespace fen {

namespace {
constexpr float pointReached = 3.0f;
}  // namespace

void AIScript::update() {
    GameplayHandlerScript* game = GameplayHandlerScript::instance;
    if (!game || !game->isGameStart) return;
    int count = static_cast<int>(Points.size());
    // An index set past the route (or a route without points) ends the run like the last point.
    if (index >= 0 && index < count) {
        if (GameObject* point = Points[static_cast<std::size_t>(index)].get()) {
            Transform& t = transform();
            glm::vec3 target = point->transform().position();
            dis = glm::distance(t.position(), target);
            target.y = t.position().y;
            t.lookAt(target);
            if (dis < pointReached) ++index;
        }
    }
    if (index >= count) game->isGameStart = false;
}

void AIScript::reflect(Reflection<AIScript>& r) {
    r.field("Points", &AIScript::Points).field("index", &AIScript::index).field("dis", &AIScript::dis);
}

}  // namespace fen

using fen::AIScript;
FEN_REGISTER_COMPONENT(AIScript)
