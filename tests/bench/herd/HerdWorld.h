#pragma once
// The herd workload's world and bookkeeping, shared by its two runs (on the engine and as a plain
// loop) and by the world generator: the world file's rows, the one random generator, the player's
// circle, the counters and the line every run prints.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace fen::herd {

constexpr float frameSeconds = 1.0f / 60.0f;
constexpr int warmUpFrames = 60;
constexpr int timedFrames = 600;
constexpr std::uint32_t seed = 20240601u;
// The world is drawn with ten numbers per animal; the patrol choices continue from there.
constexpr int drawsPerAnimal = 10;

constexpr float idleDistance = 15.0f;
constexpr float fightDistance = 2.0f;
constexpr float chaseDistance = 10.0f;
constexpr float pointReached = 3.0f;
constexpr float walkSpeed = 3.5f;
constexpr float triggerRadius = 1.5f;
constexpr float playerRadius = 0.001f;

struct Counters {
    long enters = 0;
    long leaves = 0;
    long fight = 0;
    long chase = 0;
    long patrol = 0;
    long repicks = 0;
};

// The one generator of the workload, shared by every animal in index order.
class Lcg {
public:
    explicit Lcg(std::uint32_t start) : state(start) {}
    std::uint32_t next() {
        state = state * 1664525u + 1013904223u;
        return state;
    }

private:
    std::uint32_t state;
};

struct AnimalRow {
    bool bear;
    glm::vec2 start;
    std::array<glm::vec2, 4> points;
};

std::vector<AnimalRow> readWorld(const std::string& file);
// Writes a world of `animals` rows by the rules the shared world files were made with.
void writeWorld(const std::string& file, int animals);

// The generator as the patrol choices find it, after the world's own draws.
Lcg patrolChoices(std::size_t animals);

// The player's place in frame k (from 1): on a circle of 30 at 5 units a second.
glm::vec3 playerAt(int frame);

// Frame times (ms) over the timed frames, collected by a run.
struct RunFigures {
    std::size_t animals = 0;
    std::vector<double> frameMs;
    Counters counts;
};
void printFigures(const RunFigures& figures);

}  // namespace fen::herd
