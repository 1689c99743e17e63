// Navigation figures: building a level's navigation mesh as the level starts (the goal is under
// 50 ms), from the running level's ground and play area and the solids of its physics world, with
// 0 or 300 further rocks scattered over the play area; and one path query across the level among
// those rocks. The build over the bare play area is the reference for the rocks' share.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Scene.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Ground.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/bench/RunningLevel.h"

namespace fen {
namespace {

// Rocks of 1 to 3 m on a jittered grid over the play area, as solid colliders of the level.
void scatterRocks(RunningLevel& level, int count) {
    const std::optional<Ground::Area>& area = Ground::area();
    if (!area) throw std::runtime_error("the level has no play area");
    glm::vec2 size = area->max - area->min;
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    for (int i = 0; i < count; ++i) {
        float jitter = static_cast<float>((i * 7919) % 100) / 100.0f;
        glm::vec2 at = area->min + size * glm::vec2((static_cast<float>(i % side) + 0.2f + 0.6f * jitter) / side,
                                                    (static_cast<float>(i / side) + 0.8f - 0.6f * jitter) / side);
        GameObject& rock = level.scene().createRoot("Rock");
        rock.transform().setPosition({at.x, Ground::heightAt(at.x, at.y) + 0.5f, at.y});
        rock.transform().setRotation(glm::angleAxis(jitter * 3.0f, glm::vec3(0, 1, 0)));
        rock.addComponent<BoxCollider>().setSize(glm::vec3(1.0f + 2.0f * jitter, 1.0f, 2.0f - jitter));
    }
}

NavMeshBuilder::Input levelInput(RunningLevel& level, int rocks) {
    scatterRocks(level, rocks);
    const std::optional<Ground::Area>& area = Ground::area();
    NavMeshBuilder::Input input{area->min, area->max, [](float x, float z) { return Ground::heightAt(x, z); }, {}};
    PhysicsWorld::current()->forEachStaticSolid(
        [&input](const WorldShape& shape, const Collider&) { input.obstacles.push_back(shape); });
    return input;
}

void NavMeshBuild(benchmark::State& state) {
    RunningLevel level(static_cast<int>(state.range(0)));
    NavMeshBuilder::Input input = levelInput(level, static_cast<int>(state.range(1)));
    std::string error;
    std::size_t polygons = 0;
    for (auto _ : state) {
        auto mesh = NavMeshBuilder::build(input, error);
        if (!mesh)
            state.SkipWithError(error.c_str());
        else
            polygons = mesh->polygonCount();
    }
    state.counters["obstacles"] = static_cast<double>(input.obstacles.size());
    state.counters["polygons"] = static_cast<double>(polygons);
}
BENCHMARK(NavMeshBuild)
    ->ArgNames({"level", "rocks"})
    ->Args({21, 0})
    ->Args({21, 300})
    ->Args({1, 300})
    ->Unit(benchmark::kMillisecond);

void NavPathAcross(benchmark::State& state) {
    RunningLevel level(21);
    std::string error;
    auto mesh = NavMeshBuilder::build(levelInput(level, 300), error);
    if (!mesh) {
        state.SkipWithError(error.c_str());
        return;
    }
    glm::vec3 low = mesh->boundsMin(), high = mesh->boundsMax();
    std::size_t corners = 0;
    for (auto _ : state)
        corners = mesh->findPath({low.x + 5, 0, low.z + 5}, {high.x - 5, 0, high.z - 5}).corners.size();
    state.counters["corners"] = static_cast<double>(corners);
}
BENCHMARK(NavPathAcross)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fen
