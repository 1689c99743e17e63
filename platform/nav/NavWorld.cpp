/*
 * Keeps one shared navigation mesh in step with the level. A request for the mesh first runs a
 * cheap check of versions, counters and area bounds; only if that hints at a change are the solids
 * gathered and compared with those of the last build, and only a real difference leads to a
 * rebuild. Path queries go through the same request, so they see the current mesh. The per-frame
 * plan allowance lives in the same state but works independently of the mesh.
 */
#include "platform/nav/NavWorld.h"

#include <algorithm>
#include <chrono>

#include "platform/nav/NavMeshBuilder.h"
#include "platform/physics/Ground.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

namespace fen {

namespace {

// Exact comparison without tolerance: the smallest move of a solid counts as a change.
bool sameShape(const WorldShape& a, const WorldShape& b) {
    return a.kind() == b.kind() && a.center() == b.center() && a.halfExtents() == b.halfExtents() &&
           a.rotation() == b.rotation();
}

// Order matters: the same solids listed in another order count as different and cause a rebuild.
bool sameShapes(const std::vector<WorldShape>& a, const std::vector<WorldShape>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameShape);
}

}  // namespace

struct NavWorld::State {
    // What a mesh is built from.
    struct Source {
        bool hasArea = false;
        glm::vec2 areaMin{0.0f};
        glm::vec2 areaMax{0.0f};
        // A version number stands in for the heights, so a new version forces a rebuild even if
        // the area and solids are equal.
        unsigned ground = 0;
        std::vector<WorldShape> solids;

        bool operator==(const Source& other) const {
            return hasArea == other.hasArea && areaMin == other.areaMin && areaMax == other.areaMax &&
                   ground == other.ground && sameShapes(solids, other.solids);
        }
    };

    Source built;
    // Set by the first rebuild even when it yields no mesh, so a null mesh is a valid answer and
    // not a reason to build again.
    bool everBuilt = false;
    const PhysicsWorld* builtWorld = nullptr;
    std::uint64_t builtSolidChanges = 0;
    std::shared_ptr<const NavMesh> mesh;
    double buildMilliseconds = 0.0;
    // The largest 64-bit value, so the first takePlan() finds a different frame number and fills
    // the allowance.
    std::uint64_t planFrame = ~std::uint64_t{0};
    int plansLeft = 0;
    std::uint64_t plansTaken = 0;

    // Something the mesh is built from may have changed since it was built.
    bool mayBeStale() const;
    Source currentSource();
    void rebuild(Source source);
};

NavWorld::State& NavWorld::state() {
    static State shared;
    return shared;
}

double NavWorld::lastBuildMilliseconds() { return state().buildMilliseconds; }
std::uint64_t NavWorld::plansMade() { return state().plansTaken; }

bool NavWorld::State::mayBeStale() const {
    const PhysicsWorld* world = PhysicsWorld::current();
    if (!everBuilt || world != builtWorld || built.ground != Ground::version()) return true;
    // The counter is read only when the world is the one last gathered from, since a different
    // world has already returned true above.
    if (world && world->staticSolidChanges() != builtSolidChanges) return true;
    const std::optional<Ground::Area>& area = Ground::area();
    if (area.has_value() != built.hasArea) return true;
    return area && (area->min != built.areaMin || area->max != built.areaMax);
}

NavWorld::State::Source NavWorld::State::currentSource() {
    Source source;
    if (const std::optional<Ground::Area>& area = Ground::area()) {
        source.hasArea = true;
        source.areaMin = area->min;
        source.areaMax = area->max;
    }
    source.ground = Ground::version();
    PhysicsWorld* world = PhysicsWorld::current();
    // Recorded even if no rebuild follows; otherwise mayBeStale() would stay true and the solids
    // would be gathered again at each request.
    builtWorld = world;
    if (world) {
        world->forEachStaticSolid(
            [&source](const WorldShape& shape, const Collider&) { source.solids.push_back(shape); });
        builtSolidChanges = world->staticSolidChanges();
    }
    return source;
}

const std::shared_ptr<const NavMesh>& NavWorld::mesh() {
    State& s = state();
    if (!s.mayBeStale()) return s.mesh;
    State::Source source = s.currentSource();
    // A solid put back where it stood changes nothing.
    if (!s.everBuilt || !(source == s.built)) s.rebuild(std::move(source));
    return s.mesh;
}

NavMesh::Path NavWorld::findPath(const glm::vec3& from, const glm::vec3& to) {
    const std::shared_ptr<const NavMesh>& navMesh = mesh();
    return navMesh ? navMesh->findPath(from, to) : NavMesh::Path{};
}

void NavWorld::State::rebuild(Source source) {
    // Stored before the build, so a failed build is not repeated, or logged again, until the
    // source changes.
    built = std::move(source);
    everBuilt = true;
    mesh = nullptr;
    if (!built.hasArea) return;
    auto began = std::chrono::steady_clock::now();
    NavMeshBuilder::Input input{built.areaMin, built.areaMax, [](float x, float z) { return Ground::heightAt(x, z); },
                                built.solids};
    std::string error;
    mesh = NavMeshBuilder::build(input, error);
    buildMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    if (!mesh) Log::error("The level's " + error + "; its animals walk in straight lines");
}

bool NavWorld::takePlan() {
    State& s = state();
    if (s.planFrame != Time::frameCount()) {
        s.planFrame = Time::frameCount();
        s.plansLeft = plansPerFrame;
    }
    // With 16 plans per frame the 17th call in a frame gets false; plans left over are not carried
    // into the next frame.
    if (s.plansLeft <= 0) return false;
    --s.plansLeft;
    ++s.plansTaken;
    return true;
}

}  // namespace fen
