// Gameplay figure: one frame of the free mode (level 21) of the real gameplay scene while it runs,
// with its animals multiplied to 1,000 and 10,000 (copies of the level's own animal holders on a
// grid around the player): the controller, the player's animal, every animal's movement step on
// the Move event, their navigation agents, bite animations and triggers in the physics world.
// The goals are at most 25 µs a frame for 1,000 animals and 0.3 ms for 10,000. Level21Move times
// the animals' movement steps alone (one raise of Move), to tell their share from the engine's.
// Level21Paths runs the same frame among rocks standing between the animals near the player, on the
// level's navigation mesh, path plans included (goals 0.15 ms for 1,000 and 1.5 ms for 10,000); with
// mesh:0 every agent is given a straight line instead, all else the same: the reference.

#include <benchmark/benchmark.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "game/creatures/EnemyScript.h"
#include "game/gameplay/GameplayHandlerScript.h"
#include "game/state/FreeMode.h"
#include "platform/engine/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavWorld.h"
#include "platform/nav/StraightSteering.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Ground.h"
#include "tests/bench/RunningLevel.h"

namespace fen {
namespace {

// Room for an animal's patrol points between neighbours.
constexpr float spacing = 6.0f;

// Fills the free mode's target group with copies of its own holders, in turn, on a square grid
// centred on the player; the originals move onto the grid too.
class CrowdedFreeMode {
public:
    explicit CrowdedFreeMode(int animals) : level(freeMode::level) {
        GameplayHandlerScript& game = level.game();
        GameObject& targets = *game.activeLevel->child(1);
        std::vector<GameObject*> originals;
        for (std::size_t i = 0; i < targets.childCount(); ++i)
            if (targets.child(i)->child(0) && targets.child(i)->child(0)->getComponent<EnemyScript>())
                originals.push_back(targets.child(i));
        if (originals.empty()) throw std::runtime_error("level 21 has no animals to copy");
        int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(animals))));
        glm::vec3 centre = game.Player->transform().position();
        for (int i = 0; i < animals; ++i) {
            GameObject* holder =
                static_cast<std::size_t>(i) < originals.size()
                    ? originals[static_cast<std::size_t>(i)]
                    : &instantiate(*originals[static_cast<std::size_t>(i) % originals.size()], &targets);
            glm::vec3 at = centre + glm::vec3((static_cast<float>(i % side) - side / 2.0f) * spacing, 0.0f,
                                              (static_cast<float>(i / side) - side / 2.0f) * spacing);
            holder->transform().setPosition(at);
            holder->child(0)->transform().setLocalPosition(glm::vec3(0.0f));
        }
        holders = static_cast<std::size_t>(animals);
        level.frame();
    }

    RunningLevel level;
    std::size_t holders = 0;
};

void Level21Move(benchmark::State& state) {
    CrowdedFreeMode crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) GameplayHandlerScript::Move.raise();
}
BENCHMARK(Level21Move)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void Level21Frame(benchmark::State& state) {
    CrowdedFreeMode crowd(static_cast<int>(state.range(0)));
    for (auto _ : state) crowd.level.frame();
    if (!crowd.level.playing()) state.SkipWithError("the level ended during the run");
    state.counters["animals"] = static_cast<double>(crowd.holders);
    state.counters["colliders"] = static_cast<double>(crowd.level.colliderCount());
    state.counters["subscribers"] = static_cast<double>(GameplayHandlerScript::Move.size());
}
BENCHMARK(Level21Frame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Rocks of 1.5 to 2.5 m in the middle of the grid's squares within this reach of the player.
constexpr float rockReach = 40.0f;

void placeRocks(RunningLevel& level) {
    glm::vec3 centre = level.game().Player->transform().position();
    int squares = static_cast<int>(rockReach / spacing);
    for (int i = -squares; i < squares; ++i)
        for (int j = -squares; j < squares; ++j) {
            if ((i + j) % 2 != 0) continue;
            glm::vec3 at = centre + glm::vec3((static_cast<float>(i) + 0.5f) * spacing, 0.5f,
                                              (static_cast<float>(j) + 0.5f) * spacing);
            GameObject& rock = level.scene().createRoot("Rock");
            rock.transform().setPosition(at);
            float size = 1.5f + static_cast<float>((i * 31 + j * 17) & 3) / 3.0f;
            rock.addComponent<BoxCollider>().setSize({size, 1.0f, size});
        }
}

void Level21Paths(benchmark::State& state) {
    CrowdedFreeMode crowd(static_cast<int>(state.range(0)));
    placeRocks(crowd.level);
    bool meshed = state.range(1) != 0;
    if (!meshed) {
        auto straight = std::make_shared<StraightSteering>();
        GameObject& targets = *crowd.level.game().activeLevel->child(1);
        for (std::size_t i = 0; i < targets.childCount(); ++i)
            if (GameObject* animal = targets.child(i)->child(0))
                if (NavAgent* agent = animal->getComponent<NavAgent>()) agent->setSteering(straight);
    }
    crowd.level.frame();
    if (!NavWorld::mesh()) state.SkipWithError("the level has no navigation mesh");
    std::uint64_t plansBefore = NavWorld::plansMade();
    std::uint64_t frames = 0;
    for (auto _ : state) {
        crowd.level.frame();
        ++frames;
    }
    if (!crowd.level.playing()) state.SkipWithError("the level ended during the run");
    state.counters["animals"] = static_cast<double>(crowd.holders);
    state.counters["polygons"] = static_cast<double>(NavWorld::mesh()->polygonCount());
    state.counters["plans/frame"] =
        static_cast<double>(NavWorld::plansMade() - plansBefore) / static_cast<double>(frames);
}
BENCHMARK(Level21Paths)
    ->ArgNames({"animals", "mesh"})
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->Args({10000, 1})
    ->Args({10000, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fen
