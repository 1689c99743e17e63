// Navigation figures: building a level's navigation mesh at level start (the goal is under 50 ms),
// over the play area of the running level's ground, with every prop of its environment standing as
// an obstacle (a trunk for each), and one path query across the level. The reference is the same
// build over the play area alone, so that the obstacles' share reads apart from the machine's speed.

#include <benchmark/benchmark.h>

#include <string>

#include "game/environment/Terrain.h"
#include "game/gameplay/GameplayHandlerScript.h"
#include "platform/graphics/Renderer.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/physics/Ground.h"
#include "platform/engine/Engine.h"
#include "tests/bench/RunningLevel.h"

namespace fen {
namespace {

void collectProps(const GameObject& object, std::vector<NavObstacle>& out) {
    if (!object.activeInHierarchy()) return;
    const Renderer* r = object.getComponent<Renderer>();
    if (r && r->mesh != "water" && r->mesh != "terrain") {
        const Transform& t = object.transform();
        glm::vec3 size = t.lossyScale();
        out.push_back(NavObstacle::cylinder(t.position() + glm::vec3(0, size.y, 0), 0.3f * size.x, size.y));
        return;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) collectProps(*object.child(i), out);
}

NavMeshBuilder::Input levelInput(RunningLevel& level, bool withProps) {
    Terrain* terrain = findObjectOfType<Terrain>();
    if (!terrain) throw std::runtime_error("the level has no terrain");
    NavMeshBuilder::Input input{terrain->playAreaMin, terrain->playAreaMax,
                                [](float x, float z) { return Ground::heightAt(x, z); }, {}};
    if (withProps && terrain->gameObject().parent()) collectProps(*terrain->gameObject().parent(), input.obstacles);
    (void)level;
    return input;
}

void NavMeshBuild(benchmark::State& state) {
    RunningLevel level(static_cast<int>(state.range(0)));
    NavMeshBuilder::Input input = levelInput(level, state.range(1) != 0);
    std::string error;
    std::size_t polygons = 0;
    for (auto _ : state) {
        auto mesh = NavMeshBuilder::build(input, error);
        if (!mesh) state.SkipWithError(error.c_str());
        else polygons = mesh->polygonCount();
    }
    state.counters["obstacles"] = static_cast<double>(input.obstacles.size());
    state.counters["polygons"] = static_cast<double>(polygons);
}
BENCHMARK(NavMeshBuild)->ArgNames({"level", "props"})->Args({21, 0})->Args({21, 1})->Args({1, 1})->Unit(benchmark::kMillisecond);

void NavPathAcross(benchmark::State& state) {
    RunningLevel level(21);
    std::string error;
    auto mesh = NavMeshBuilder::build(levelInput(level, true), error);
    if (!mesh) {
        state.SkipWithError(error.c_str());
        return;
    }
    glm::vec3 low = mesh->boundsMin(), high = mesh->boundsMax();
    for (auto _ : state) benchmark::DoNotOptimize(mesh->findPath({low.x + 5, 0, low.z + 5}, {high.x - 5, 0, high.z - 5}));
}
BENCHMARK(NavPathAcross)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fen
