// herd_bench: the herd workload (tests/bench world files, rules in the shared bench README) on our
// engine. Each animal is a scene object with a behaviour component and a trigger sphere found by the
// physics world; the player is an object with a tiny sphere and a rigid body, moved before each
// frame. Prints one line: frame times over the timed frames, peak memory and the counters.
//
//   herd_bench world_n10000.csv

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"

namespace fen {
namespace {

constexpr float frameSeconds = 1.0f / 60.0f;
constexpr int warmUpFrames = 60;
constexpr int timedFrames = 600;
constexpr std::uint32_t seed = 20240601u;
// The world file was drawn with ten numbers per animal; the patrol choices continue from there.
constexpr int drawsPerAnimal = 10;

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

class HerdAnimal : public Component {
public:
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
        if (d >= 15.0f) return;
        if (d < 2.0f) {
            ++counts.fight;
            return;
        }
        if (bear && d < 10.0f) {
            ++counts.chase;
        } else {
            ++counts.patrol;
            if (distanceTo(patrolPoints[patrolIndex], here) <= 3.0f) {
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
        float stride = 3.5f * Time::deltaTime();
        float dx = target.x - here.x;
        float dz = target.z - here.z;
        float left = flatDistance(dx, dz);
        if (left <= stride) {
            transform().setPosition({target.x, here.y, target.z});
        } else {
            transform().setPosition({here.x + dx / left * stride, here.y, here.z + dz / left * stride});
        }
    }
};

struct AnimalRow {
    bool bear;
    glm::vec2 start;
    std::array<glm::vec2, 4> points;
};

std::vector<AnimalRow> readWorld(const char* file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(std::string("cannot read ") + file);
    std::vector<AnimalRow> rows;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::replace(line.begin(), line.end(), ',', ' ');
        std::istringstream fields(line);
        int index = 0;
        int bear = 0;
        AnimalRow row{};
        fields >> index >> bear >> row.start.x >> row.start.y;
        for (auto& p : row.points) fields >> p.x >> p.y;
        if (!fields) throw std::runtime_error("bad row: " + line);
        row.bear = bear != 0;
        rows.push_back(row);
    }
    return rows;
}

// The player's place in frame k (from 1): on a circle of 30 at 5 units a second.
glm::vec3 playerAt(int frame) {
    double angle = frame * (1.0 / 60.0) * 5.0 / 30.0;
    return {static_cast<float>(30.0 * std::cos(angle)), 0.0f, static_cast<float>(30.0 * std::sin(angle))};
}

void buildHerd(Scene& scene, const std::vector<AnimalRow>& rows) {
    GameObject& player = scene.createRoot("Player");
    player.transform().setPosition(playerAt(1));
    player.addComponent<Rigidbody>().useGravity = false;
    player.addComponent<SphereCollider>().setRadius(0.001f);
    HerdAnimal::player = &player.transform();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        GameObject& o = scene.createRoot("Animal " + std::to_string(i));
        o.transform().setPosition({rows[i].start.x, 0.0f, rows[i].start.y});
        auto& animal = o.addComponent<HerdAnimal>();
        animal.bear = rows[i].bear;
        animal.patrolPoints = rows[i].points;
        auto& trigger = o.addComponent<SphereCollider>();
        trigger.setRadius(1.5f);
        trigger.isTrigger = true;
    }
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

int run(const char* worldFile) {
    std::vector<AnimalRow> rows = readWorld(worldFile);
    ComponentRegistry::add<HerdAnimal>("HerdAnimal");
    Log::setEcho(false);
    Time::reset();
    Lcg patrolChoices(seed);
    for (std::size_t i = 0; i < rows.size() * drawsPerAnimal; ++i) patrolChoices.next();
    HerdAnimal::random = patrolChoices;

    PhysicsWorld physics;
    Runtime runtime([&rows](Scene& scene) { buildHerd(scene, rows); });
    runtime.setPhysicsStep([&physics] { physics.step(); });
    // Frame 1 is the one that loads the herd, with the player already in its first place.
    runtime.loadScene(1);
    runtime.frame(frameSeconds);
    Transform& player = runtime.activeScene()->root(0)->transform();

    std::vector<double> times;
    for (int k = 2; k <= warmUpFrames + timedFrames; ++k) {
        auto begin = std::chrono::steady_clock::now();
        player.setPosition(playerAt(k));
        runtime.frame(frameSeconds);
        auto end = std::chrono::steady_clock::now();
        if (k > warmUpFrames) times.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
    }
    double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    const Counters& c = HerdAnimal::counts;
    std::printf("n=%zu median_ms=%.4f mean_ms=%.4f peak_kb=%ld enters=%ld leaves=%ld fight=%ld chase=%ld patrol=%ld "
                "repicks=%ld\n",
                rows.size(), median(times), mean, peakKilobytes(), c.enters, c.leaves, c.fight, c.chase, c.patrol,
                c.repicks);
    return 0;
}

}  // namespace
}  // namespace fen

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: herd_bench WORLD.csv\n");
        return 2;
    }
    try {
        return fen::run(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "herd_bench: %s\n", e.what());
        return 1;
    }
}
