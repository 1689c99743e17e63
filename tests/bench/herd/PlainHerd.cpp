/*
 * Plays the herd's rules over one contiguous array and times each frame after the warm-up. For
 * each animal a frame first settles the trigger, then lets the animal fight, chase, patrol or
 * idle. Draws are taken in array order from the state that patrolChoices gives, as for the
 * engine's run, so a rule or threshold changed in one run must change in the other for their
 * counters to stay comparable.
 */
#include "tests/bench/herd/PlainHerd.h"

#include <chrono>
#include <cmath>
#include <cstdint>

namespace fen::herd {

namespace {

// Everything one animal's frame reads and writes.
struct alignas(16) PlainAnimal {
    glm::vec2 at;
    std::array<glm::vec2, 4> points;
    std::uint8_t patrolIndex;
    bool bear;
    // Whether the player was in reach at the last check. It starts false, so a player within reach
    // in frame 1 counts as an enter.
    bool inside;
};
// The fields take 8 + 32 + 3 = 43 bytes, which the 16-byte alignment rounds up to 48.
static_assert(sizeof(PlainAnimal) == 48);

float flatDistance(float dx, float dz) { return std::sqrt(dx * dx + dz * dz); }

class PlainHerd {
public:
    explicit PlainHerd(const std::vector<AnimalRow>& rows) : random(patrolChoices(rows.size())) {
        animals.reserve(rows.size());
        for (const AnimalRow& row : rows) animals.push_back({row.start, row.points, 0, row.bear, false});
    }

    // The trigger is compared before the animal moves, as the engine's physics step runs before
    // the updates.
    void frame(const glm::vec3& player) {
        for (PlainAnimal& a : animals) {
            touchTrigger(a, player);
            behave(a, player);
        }
    }

    Counters counts;

private:
    void touchTrigger(PlainAnimal& a, const glm::vec3& player) {
        float dx = player.x - a.at.x;
        float dz = player.z - a.at.y;
        float reach = playerRadius + triggerRadius;
        // Two spheres touch when their centres are no further apart than the sum of their radii,
        // here 1.501. Comparing squares saves the root.
        bool inside = dx * dx + dz * dz <= reach * reach;
        // Only a change of state counts, so a player who stays inside adds one enter, not one per
        // frame.
        if (inside == a.inside) return;
        a.inside = inside;
        ++(inside ? counts.enters : counts.leaves);
    }

    void behave(PlainAnimal& a, const glm::vec3& player) {
        float d = flatDistance(player.x - a.at.x, player.z - a.at.y);
        if (d >= idleDistance) return;
        if (d < fightDistance) {
            ++counts.fight;
            return;
        }
        glm::vec2 target{player.x, player.z};
        if (a.bear && d < chaseDistance) {
            ++counts.chase;
        } else {
            ++counts.patrol;
            glm::vec2 point = a.points[a.patrolIndex];
            if (flatDistance(point.x - a.at.x, point.y - a.at.y) <= pointReached) {
                // The sum is at most 3 + 1 + 2 = 6, which wraps to 2, and it never comes back to
                // the current index.
                a.patrolIndex = static_cast<std::uint8_t>((a.patrolIndex + 1 + random.next() % 3) % 4);
                ++counts.repicks;
            }
            // Read after a possible repick, so the animal sets off for its new point in the same
            // frame.
            target = a.points[a.patrolIndex];
        }
        walk(a, target);
    }

    static void walk(PlainAnimal& a, const glm::vec2& target) {
        float stride = walkSpeed * frameSeconds;
        float dx = target.x - a.at.x;
        float dz = target.y - a.at.y;
        float left = flatDistance(dx, dz);
        if (left <= stride)
            a.at = target;
        else
            a.at = {a.at.x + dx / left * stride, a.at.y + dz / left * stride};
    }

    std::vector<PlainAnimal> animals;
    Lcg random;
};

}  // namespace

RunFigures runPlain(const std::vector<AnimalRow>& rows) {
    PlainHerd herd(rows);
    RunFigures figures;
    figures.animals = rows.size();
    for (int k = 1; k <= warmUpFrames + timedFrames; ++k) {
        auto begin = std::chrono::steady_clock::now();
        herd.frame(playerAt(k));
        auto end = std::chrono::steady_clock::now();
        // Frames 61 to 660 are kept, which gives 600 times.
        if (k > warmUpFrames) figures.frameMs.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
    }
    figures.counts = herd.counts;
    return figures;
}

}  // namespace fen::herd
