/*
 * Pulls its object along the navigation mesh towards a target and stops within 5 units of it.
 * start picks the target and sets isDis, the flag that permits pulling. update moves one step,
 * measures the distance left and sets isDis for the next frame, so pulling resumes a frame after
 * the target gets 5 or more away.
 */
#include "game/creatures/FollowScript.h"

#include "game/creatures/BrenvikInput.h"
#include "game/state/PlayState.h"
#include "game/state/ProgressKeys.h"
#include "platform/nav/NavWorld.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Time.h"

namespace fen {

namespace {

constexpr int followFamilyLevel = 2;
constexpr float arrivedDistance = 5.0f;
constexpr float pullSpeed = 1.0f;

// The next point of the way to `goal` over the level's navigation mesh: a corner to round, holding
// the follower's height, or the goal itself on the last leg (and without a mesh).
glm::vec3 nextOnTheWay(const glm::vec3& position, const glm::vec3& goal) {
    NavMesh::Path way = NavWorld::findPath(position, goal);
    if (way.corners.size() < 2) return way.corners.empty() ? goal : way.corners.front();
    // Corner 0 is the start of the way, and the last one is handled after the loop. Corners within
    // 0.001 horizontally are skipped, or the follower would stay stuck on one it has already
    // reached.
    for (std::size_t i = 1; i + 1 < way.corners.size(); ++i) {
        glm::vec3 corner = way.corners[i];
        if (glm::distance(glm::vec2(corner.x, corner.z), glm::vec2(position.x, position.z)) > 1e-3f)
            return {corner.x, position.y, corner.z};
    }
    return way.complete ? goal : way.corners.back();
}

}  // namespace

void FollowScript::start() {
    isDis = true;
    PlayState* play = PlayState::current;
    // Without a PlayState, Target keeps the value it already had.
    if (!play) return;
    if (Prefs::getInt(keys::CurrentLevel, defaults::CurrentLevel) == followFamilyLevel) {
        GameObject* level = play->level();
        Target = level ? level->child(1) : nullptr;
    } else {
        Target = play->player();
    }
}

void FollowScript::update() {
    GameObject* target = Target.get();
    if (!target) return;
    Transform& t = transform();
    glm::vec3 goal = target->transform().position();
    PlayState* play = PlayState::current;
    if (isDis && play && play->gameStarted()) {
        glm::vec3 position = t.position();
        glm::vec3 next = nextOnTheWay(position, goal);
        glm::vec3 way = next - position;
        float left = glm::length(way);
        float step = pullSpeed * Time::deltaTime();
        // Taking next whenever it lies within one step prevents overshooting and also avoids
        // dividing by a zero distance.
        t.setPosition(left <= step ? next : position + way * (step / left));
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
