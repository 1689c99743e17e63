#pragma once
// Ground: the height of the walkable surface under a point, for everything that walks on it (the
// animal controller, navigation agents). Flat at 0 until a terrain installs a height field; the
// field stays until it is replaced or reset. The terrain also names its play area, the part of the
// ground characters keep to (without one they go anywhere). Main thread only.

#include <functional>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace fen {

class Ground {
public:
    using HeightFunction = std::function<float(float x, float z)>;

    // The ground runs this far from the origin along x and z, well past every horizon.
    static constexpr float extent = 4096.0f;

    // Heights sampled on a regular grid: `heights[row * columns + column]` is the height at
    // (originX + column × cellSize, originZ + row × cellSize). Between samples the height is
    // interpolated; outside the grid the nearest edge holds.
    struct Grid {
        float originX = 0.0f;
        float originZ = 0.0f;
        float cellSize = 1.0f;
        int columns = 0;
        int rows = 0;
        std::vector<float> heights;
    };

    // The surface height at world (x, z).
    static float heightAt(float x, float z);

    // Installs a height function (an empty one goes back to flat ground).
    static void setHeightField(HeightFunction field);
    // Installs a sampled grid; a grid whose size does not match its samples is refused with a log line.
    static void setHeightField(Grid grid);
    // Back to flat ground at 0, without a play area.
    static void reset();

    struct Area {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
    };
    // The play area in world (x, z); an empty optional lifts it.
    static void setPlayArea(std::optional<Area> area) { playArea = area; }
    static const std::optional<Area>& area() { return playArea; }
    // Changes whenever the field is installed or reset, so that what is built from it (the drawn
    // ground) knows when to build again.
    static unsigned version() { return changes; }

private:
    static inline HeightFunction height;
    static inline std::optional<Area> playArea;
    static inline unsigned changes = 0;
};

}  // namespace fen
