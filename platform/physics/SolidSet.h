#pragma once
// SolidSet: the world's solid colliders that stand still — live, not triggers, held by no body —
// as world-space shapes binned on their own grid over (x, z), so that characters and casts look
// only at the solids near them. The physics world keeps it up to date as colliders come, go, move
// or change; entries are keyed by the world's collider handles.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/physics/SpatialGrid.h"
#include "platform/physics/WorldShape.h"

namespace fen {

class Collider;

struct CastHit {
    // Along the cast, from its origin to where the moving sphere's centre stops.
    float distance = 0.0f;
    Collider* collider = nullptr;
};

class SolidSet {
public:
    explicit SolidSet(float cellSize) : grid(cellSize) {}

    // Adds the collider or moves it to its new shape.
    void put(std::uint32_t handle, Collider& collider, const WorldShape& shape);
    void drop(std::uint32_t handle);
    bool holds(std::uint32_t handle) const { return handle < places.size() && places[handle] != none; }

    std::size_t size() const { return entries.size(); }
    // Counts every put and drop, so that what is built from the solids (a navigation mesh) knows
    // when to look at them again.
    std::uint64_t changes() const { return edits; }

    // Calls visit(shape, collider) once for every solid whose bounds meet `bounds`.
    template <class F>
    void forEachNear(const Bounds& bounds, F&& visit) const {
        std::uint64_t stamp = ++queryStamp;
        grid.query(grid.rangeOf(bounds), [&](std::uint32_t handle) {
            const Entry& e = entries[places[handle]];
            if (e.seen == stamp) return;
            e.seen = stamp;
            if (meets(e.shape.bounds(), bounds)) visit(e.shape, *e.collider);
        });
    }
    template <class F>
    void forEach(F&& visit) const {
        for (const Entry& e : entries) visit(e.shape, *e.collider);
    }

    // The first solid a sphere of `radius` meets moving from `origin` along the unit `direction`
    // for at most `distance`; solids the sphere already overlaps at its origin do not stop it.
    std::optional<CastHit> sphereCast(const glm::vec3& origin, const glm::vec3& direction, float radius,
                                      float distance) const;

private:
    static constexpr std::uint32_t none = static_cast<std::uint32_t>(-1);

    struct Entry {
        std::uint32_t handle;
        Collider* collider;
        WorldShape shape;
        CellRange cells;
        mutable std::uint64_t seen = 0;
    };

    static bool meets(const Bounds& a, const Bounds& b) {
        return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
               a.min.z <= b.max.z && b.min.z <= a.max.z;
    }

    SpatialGrid grid;
    std::vector<Entry> entries;
    // The entry of each collider handle, or none.
    std::vector<std::uint32_t> places;
    mutable std::uint64_t queryStamp = 0;
    std::uint64_t edits = 0;
};

}  // namespace fen
