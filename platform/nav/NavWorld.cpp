#include "platform/nav/NavWorld.h"

#include <chrono>

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/physics/Ground.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

namespace fen {

void NavWorld::setWalkArea(const glm::vec2& min, const glm::vec2& max) {
    hasArea = true;
    areaMin = min;
    areaMax = max;
    ++changes;
}

void NavWorld::clearWalkArea() {
    hasArea = false;
    ++changes;
}

void NavWorld::setObstacles(std::vector<NavObstacle> obstacles) {
    solids = std::move(obstacles);
    ++changes;
}

bool NavWorld::stale() { return builtChanges != changes || builtGround != Ground::version(); }

const std::shared_ptr<const NavMesh>& NavWorld::mesh() {
    if (stale()) rebuild();
    return built;
}

NavMesh::Path NavWorld::findPath(const glm::vec3& from, const glm::vec3& to) {
    const std::shared_ptr<const NavMesh>& current = mesh();
    return current ? current->findPath(from, to) : NavMesh::Path{};
}

void NavWorld::rebuild() {
    builtChanges = changes;
    builtGround = Ground::version();
    built = nullptr;
    if (!hasArea) return;
    auto began = std::chrono::steady_clock::now();
    NavMeshBuilder::Input input{areaMin, areaMax, [](float x, float z) { return Ground::heightAt(x, z); }, solids};
    std::string error;
    built = NavMeshBuilder::build(input, error);
    buildMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    if (!built) Log::error("The level's " + error + "; its animals walk in straight lines");
}

bool NavWorld::takePlan() {
    if (planFrame != Time::frameCount()) {
        planFrame = Time::frameCount();
        plansLeft = plansPerFrame;
    }
    if (plansLeft <= 0) return false;
    --plansLeft;
    ++plansTaken;
    return true;
}

}  // namespace fen
