/*
 * Measures how far each walker moves over the ground from frame to frame and plays one step sound
 * when enough has added up. start picks the sound for the stored land and makes one track per
 * walker; update goes through both lists by the same index, so a track belongs to its walker by
 * position in the list.
 */
#include "game/creatures/Footsteps.h"

#include "game/state/ProgressKeys.h"
#include "platform/animal/AnimalController.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Time.h"

namespace fen {

namespace {

constexpr int snowyLand = 1;
// Faster than any gait: a longer move in one frame is a teleport.
constexpr float fastestPace = 30.0f;

}  // namespace

void Footsteps::start() {
    step = (Prefs::getInt(keys::ENV, defaults::ENV) == snowyLand ? snowStep : grassStep).get();
    tracks.assign(walkers.size(), Walker{});
}

bool Footsteps::onGround(const GameObject& animal) const {
    const auto* controller = animal.getComponent<AnimalController>();
    return controller && controller->isGrounded() && !controller->isDead();
}

void Footsteps::update() {
    float dt = Time::deltaTime();
    // A zero frame time would divide by zero in the pace below.
    if (dt <= 0.0f) return;
    for (std::size_t i = 0; i < walkers.size() && i < tracks.size(); ++i) {
        GameObject* animal = walkers[i].get();
        Walker& track = tracks[i];
        if (!animal || !animal->activeInHierarchy()) {
            // Forgetting the position makes the first frame after the animal returns set a new
            // starting point instead of counting as a walk.
            track.seen = false;
            continue;
        }
        glm::vec3 now = animal->transform().position();
        glm::vec2 moved(now.x - track.last.x, now.z - track.last.z);
        float distance = glm::length(moved);
        bool walked = track.seen && distance <= fastestPace * dt && onGround(*animal);
        track.last = now;
        track.seen = true;
        if (!walked) continue;
        track.covered += distance;
        float pace = distance / dt;
        // At stride 0.8 and a pace of 5, a step needs 0.8 * (1 + 0.4) = 1.12 units.
        if (track.covered < stride * (1.0f + 0.08f * pace)) continue;
        track.covered = 0.0f;
        if (step) step->Play();
    }
}

void Footsteps::reflect(Reflection<Footsteps>& r) {
    r.field("walkers", &Footsteps::walkers)
        .field("snowStep", &Footsteps::snowStep)
        .field("grassStep", &Footsteps::grassStep)
        .field("stride", &Footsteps::stride);
}

}  // namespace fen
