#include "platform/physics/SpatialGrid.h"

#include <algorithm>

namespace fen {

namespace {

void eraseOne(std::vector<std::uint32_t>& handles, std::uint32_t handle) {
    auto it = std::find(handles.begin(), handles.end(), handle);
    if (it == handles.end()) return;
    *it = handles.back();
    handles.pop_back();
}

}  // namespace

SpatialGrid::SpatialGrid(float cellSize) : inverseCell(1.0f / (cellSize > 0.0f ? cellSize : 1.0f)) {}

std::int32_t SpatialGrid::cellOf(float coordinate) const {
    // Far-away or broken (NaN, infinite) coordinates land on the grid's edge instead of overflowing.
    constexpr float edge = 1073741824.0f;  // 2^30
    float cell = coordinate * inverseCell;
    if (!(cell > -edge)) return -(1 << 30);
    if (!(cell < edge)) return 1 << 30;
    // Rounded down without a call into the maths library: the cut towards zero, one less below zero.
    auto cut = static_cast<std::int32_t>(cell);
    return static_cast<float>(cut) > cell ? cut - 1 : cut;
}

CellRange SpatialGrid::rangeOf(const Bounds& bounds) const {
    return {cellOf(bounds.min.x), cellOf(bounds.min.z), cellOf(bounds.max.x), cellOf(bounds.max.z)};
}

void SpatialGrid::insert(std::uint32_t handle, const CellRange& range) {
    if (range.cellCount() > maxCells) {
        oversized.push_back(handle);
        return;
    }
    for (std::int32_t x = range.minX; x <= range.maxX; ++x)
        for (std::int32_t z = range.minZ; z <= range.maxZ; ++z) cells[keyOf(x, z)].push_back(handle);
}

void SpatialGrid::remove(std::uint32_t handle, const CellRange& range) {
    if (range.cellCount() > maxCells) {
        eraseOne(oversized, handle);
        return;
    }
    for (std::int32_t x = range.minX; x <= range.maxX; ++x)
        for (std::int32_t z = range.minZ; z <= range.maxZ; ++z) {
            auto it = cells.find(keyOf(x, z));
            if (it == cells.end()) continue;
            eraseOne(it->second, handle);
            if (it->second.empty()) cells.erase(it);
        }
}

// A collider that moves a little stays in most of its cells: only the cells it leaves and enters change.
void SpatialGrid::move(std::uint32_t handle, const CellRange& from, const CellRange& to) {
    if (from.cellCount() > maxCells || to.cellCount() > maxCells) {
        remove(handle, from);
        insert(handle, to);
        return;
    }
    for (std::int32_t x = from.minX; x <= from.maxX; ++x)
        for (std::int32_t z = from.minZ; z <= from.maxZ; ++z) {
            if (to.contains(x, z)) continue;
            auto it = cells.find(keyOf(x, z));
            if (it == cells.end()) continue;
            eraseOne(it->second, handle);
            if (it->second.empty()) cells.erase(it);
        }
    for (std::int32_t x = to.minX; x <= to.maxX; ++x)
        for (std::int32_t z = to.minZ; z <= to.maxZ; ++z)
            if (!from.contains(x, z)) cells[keyOf(x, z)].push_back(handle);
}

}  // namespace fen
