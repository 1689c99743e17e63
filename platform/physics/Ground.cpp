/*
 * Answers height queries through one installed function, or 0 when there is none. A sampled grid
 * is wrapped into such a function, so both kinds of field are read alike.
 */
#include "platform/physics/Ground.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/runtime/Log.h"

namespace fen {

namespace {

float sample(const Ground::Grid& grid, float x, float z) {
    // Clamping makes the edge hold outside the grid: with 5 columns of size 2 from origin 0, x = 3
    // gives u = 1.5, halfway between columns 1 and 2, and x = 100 gives u = 4.
    float u = std::clamp((x - grid.originX) / grid.cellSize, 0.0f, static_cast<float>(grid.columns - 1));
    float v = std::clamp((z - grid.originZ) / grid.cellSize, 0.0f, static_cast<float>(grid.rows - 1));
    int c0 = static_cast<int>(u);
    int r0 = static_cast<int>(v);
    // At the last column or row both neighbours are the same sample, so nothing past the array is
    // read.
    int c1 = std::min(c0 + 1, grid.columns - 1);
    int r1 = std::min(r0 + 1, grid.rows - 1);
    float fu = u - static_cast<float>(c0);
    float fv = v - static_cast<float>(r0);
    auto at = [&grid](int r, int c) { return grid.heights[static_cast<std::size_t>(r * grid.columns + c)]; };
    float near = at(r0, c0) + (at(r0, c1) - at(r0, c0)) * fu;
    float far = at(r1, c0) + (at(r1, c1) - at(r1, c0)) * fu;
    return near + (far - near) * fv;
}

}  // namespace

float Ground::heightAt(float x, float z) { return height ? height(x, z) : 0.0f; }

void Ground::setHeightField(HeightFunction field) {
    height = std::move(field);
    ++changes;
}

void Ground::setHeightField(Grid grid) {
    bool sized = grid.columns > 0 && grid.rows > 0 &&
                 grid.heights.size() == static_cast<std::size_t>(grid.columns) * static_cast<std::size_t>(grid.rows);
    // The negated test refuses a NaN size too; the field installed before stays.
    if (!sized || !(grid.cellSize > 0.0f)) {
        Log::error("Ground height grid refused: " + std::to_string(grid.columns) + " x " + std::to_string(grid.rows) +
                   " cells of size " + std::to_string(grid.cellSize) + " with " + std::to_string(grid.heights.size()) +
                   " samples");
        return;
    }
    // Shared so that copying the function (std::function copies its target) never copies the samples.
    auto shared = std::make_shared<const Grid>(std::move(grid));
    height = [shared](float x, float z) { return sample(*shared, x, z); };
    ++changes;
}

void Ground::reset() {
    height = nullptr;
    playArea.reset();
    ++changes;
}

}  // namespace fen
