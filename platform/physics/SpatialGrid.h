#pragma once
// SpatialGrid: a uniform grid over the ground plane (x, z) that bins collider handles by the cells
// their bounds cover, so that a query visits only what lies near the queried bounds. Colliders
// covering more than `maxCells` cells (terrain slabs, huge triggers) are kept aside and visited by
// every query instead. Empty cells are dropped.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/physics/WorldShape.h"

namespace fen {

struct CellRange {
    std::int32_t minX = 0;
    std::int32_t minZ = 0;
    std::int32_t maxX = -1;
    std::int32_t maxZ = -1;

    bool contains(std::int32_t x, std::int32_t z) const { return x >= minX && x <= maxX && z >= minZ && z <= maxZ; }
    std::int64_t cellCount() const { return (std::int64_t{maxX} - minX + 1) * (std::int64_t{maxZ} - minZ + 1); }
    bool operator==(const CellRange& other) const = default;
};

class SpatialGrid {
public:
    static constexpr std::int64_t maxCells = 64;

    explicit SpatialGrid(float cellSize);

    CellRange rangeOf(const Bounds& bounds) const;
    void insert(std::uint32_t handle, const CellRange& range);
    void remove(std::uint32_t handle, const CellRange& range);
    void move(std::uint32_t handle, const CellRange& from, const CellRange& to);

    // Calls visit(handle) for every handle binned in a cell of `range` and every oversized one; a
    // handle covering several of those cells is visited once per cell (callers filter repeats).
    template <class F>
    void query(const CellRange& range, F&& visit) const {
        for (std::uint32_t h : oversized) visit(h);
        if (range.cellCount() > maxCells) {
            for (const auto& [key, handles] : cells)
                for (std::uint32_t h : handles) visit(h);
            return;
        }
        for (std::int32_t x = range.minX; x <= range.maxX; ++x)
            for (std::int32_t z = range.minZ; z <= range.maxZ; ++z) {
                auto it = cells.find(keyOf(x, z));
                if (it == cells.end()) continue;
                for (std::uint32_t h : it->second) visit(h);
            }
    }

    std::size_t occupiedCells() const { return cells.size(); }

private:
    static std::uint64_t keyOf(std::int32_t x, std::int32_t z) {
        return (std::uint64_t{static_cast<std::uint32_t>(x)} << 32) | static_cast<std::uint32_t>(z);
    }
    std::int32_t cellOf(float coordinate) const;

    float inverseCell;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells;
    std::vector<std::uint32_t> oversized;
};

}  // namespace fen
