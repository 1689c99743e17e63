#include "game/creatures/AIScript.h"

#include "game/state/PlayState.h"
#include "platform/nav/NavWorld.h"

namespace fen {

namespace {
constexpr float pointReached = 3.0f;
constexpr float cornerAhead = 0.75f;

float flatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

}  // namespace

void AIScript::update() {
    PlayState* play = PlayState::current;
    if (!play || !play->gameStarted()) return;
    int count = static_cast<int>(Points.size());
    // An index set past the route (or a route without points) ends the run like the last point.
    if (index >= 0 && index < count) {
        if (GameObject* point = Points[static_cast<std::size_t>(index)].get()) {
            Transform& t = transform();
            glm::vec3 here = t.position();
            glm::vec3 target = point->transform().position();
            dis = glm::distance(here, target);
            // The runner faces the next corner of its way over the navigation mesh; a point out of
            // reach is passed at the reachable point nearest to it.
            NavMesh::Path way = NavWorld::findPath(here, target);
            glm::vec3 facing = target;
            for (const glm::vec3& corner : way.corners)
                if (flatDistance(corner, here) >= cornerAhead) {
                    facing = corner;
                    break;
                }
            facing.y = here.y;
            t.lookAt(facing);
            bool atReachableEnd =
                !way.complete && !way.corners.empty() && flatDistance(way.corners.back(), here) < pointReached;
            if (dis < pointReached || atReachableEnd) ++index;
        }
    }
    if (index >= count) play->setGameStarted(false);
}

void AIScript::reflect(Reflection<AIScript>& r) {
    r.field("Points", &AIScript::Points).field("index", &AIScript::index).field("dis", &AIScript::dis);
}

}  // namespace fen
