/*
 * Plays the herd as scene objects and times each frame after the warm-up. A run registers the
 * types, sets the generator and loads a scene whose builder makes the player and one object per
 * row. In each frame the player is moved first, then the runtime steps the physics and the
 * animals' updates. The animals share one generator, so the order in which they update decides
 * which draw each one gets.
 */
#include "tests/bench/herd/EngineHerd.h"

#include <chrono>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/scene/EngineTypes.h"

namespace fen::herd {

namespace {

class HerdAnimal : public Component {
public:
    // Set by buildHerd before the first animal is made; update dereferences it unchecked.
    static inline const Transform* player = nullptr;
    static inline Lcg random{seed};
    static inline Counters counts;

    bool bear = false;
    std::array<glm::vec2, 4> patrolPoints{};
    int patrolIndex = 0;

    void update() override {
        glm::vec3 here = transform().position();
        glm::vec3 target = player->position();
        float d = flatDistance(target.x - here.x, target.z - here.z);
        // An animal this far off neither moves nor counts, so fight, chase and patrol together can
        // come to less than animals times frames.
        if (d >= idleDistance) return;
        if (d < fightDistance) {
            ++counts.fight;
            return;
        }
        // From 2 up to 10 away a bear chases. A bear from 10 up to 15 away, and an animal that is
        // no bear from 2 up to 15, patrols.
        if (bear && d < chaseDistance) {
            ++counts.chase;
        } else {
            ++counts.patrol;
            if (distanceTo(patrolPoints[patrolIndex], here) <= pointReached) {
                // Moves on by 1, 2 or 3 places, so the point just reached is never picked again:
                // from index 2 with a remainder of 1, (2 + 1 + 1) % 4 gives 0. One draw more or
                // less here shifts the later choices of the whole herd.
                patrolIndex = static_cast<int>((patrolIndex + 1 + random.next() % 3) % 4);
                ++counts.repicks;
            }
            target = {patrolPoints[patrolIndex].x, 0.0f, patrolPoints[patrolIndex].y};
        }
        walkTowards(here, target);
    }

    void onTriggerEnter(Collider&) override { ++counts.enters; }
    void onTriggerExit(Collider&) override { ++counts.leaves; }

    static void reflect(Reflection<HerdAnimal>& r) {
        r.field("bear", &HerdAnimal::bear).field("patrolIndex", &HerdAnimal::patrolIndex);
    }

private:
    static float flatDistance(float dx, float dz) { return std::sqrt(dx * dx + dz * dz); }
    static float distanceTo(const glm::vec2& point, const glm::vec3& here) {
        return flatDistance(point.x - here.x, point.y - here.z);
    }

    void walkTowards(const glm::vec3& here, const glm::vec3& target) {
        float stride = walkSpeed * Time::deltaTime();
        float dx = target.x - here.x;
        float dz = target.z - here.z;
        float left = flatDistance(dx, dz);
        // The target is within this frame's step, about 0.058 at 1/60 s, so the animal lands on it
        // instead of overshooting. This also keeps a distance of zero out of the division below.
        if (left <= stride) {
            transform().setPosition({target.x, here.y, target.z});
        } else {
            transform().setPosition({here.x + dx / left * stride, here.y, here.z + dz / left * stride});
        }
    }
};

void buildHerd(Scene& scene, const std::vector<AnimalRow>& rows) {
    GameObject& player = scene.createRoot("Player");
    player.transform().setPosition(playerAt(1));
    // The run sets the player's place itself, so gravity must not pull it off the plane.
    player.addComponent<Rigidbody>().useGravity = false;
    player.addComponent<SphereCollider>().setRadius(playerRadius);
    HerdAnimal::player = &player.transform();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        GameObject& o = scene.createRoot("Animal " + std::to_string(i));
        o.transform().setPosition({rows[i].start.x, 0.0f, rows[i].start.y});
        auto& animal = o.addComponent<HerdAnimal>();
        animal.bear = rows[i].bear;
        animal.patrolPoints = rows[i].points;
        auto& trigger = o.addComponent<SphereCollider>();
        trigger.setRadius(triggerRadius);
        trigger.isTrigger = true;
    }
}

}  // namespace

RunFigures runOnEngine(const std::vector<AnimalRow>& rows) {
    registerEngineTypes();
    ComponentRegistry::add<HerdAnimal>("HerdAnimal");
    Log::setEcho(false);
    Time::reset();
    HerdAnimal::random = patrolChoices(rows.size());

    // Declared before the runtime and so destroyed after it, since the runtime's step function
    // holds a reference to this world.
    PhysicsWorld physics;
    Runtime runtime([&rows](Scene& scene) { buildHerd(scene, rows); });
    runtime.setPhysicsStep([&physics] { physics.step(); });
    // Frame 1 is the one that loads the herd, with the player already in its first place.
    runtime.loadScene(Runtime::gameplayScene);
    runtime.frame(frameSeconds);
    // Root 0 is the player because buildHerd creates it ahead of the animals.
    Transform& player = runtime.activeScene()->root(0)->transform();

    RunFigures figures;
    figures.animals = rows.size();
    for (int k = 2; k <= warmUpFrames + timedFrames; ++k) {
        auto begin = std::chrono::steady_clock::now();
        // The move is inside the timed span, so its cost on the engine counts as part of the
        // frame.
        player.setPosition(playerAt(k));
        runtime.frame(frameSeconds);
        auto end = std::chrono::steady_clock::now();
        if (k > warmUpFrames) figures.frameMs.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
    }
    // These counts take in the warm-up frames as well, unlike the times.
    figures.counts = HerdAnimal::counts;
    return figures;
}

}  // namespace fen::herd
