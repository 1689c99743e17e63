#pragma once
// TerrainRenderer: draws the ground's height field (Ground::heightAt, the same heights everything
// walks on) from under the camera out to the far plane, so there is ground to the horizon wherever
// a level stands. The field is cut into a quadtree of square patches of 16 × 16 cells: near the
// camera a cell is 2 m, and each step out doubles the patch and its cells, so a frame draws about a
// hundred patches whatever the size of the world. Patches are built on first sight and kept while
// in use; a skirt hangs from every patch edge to hide the seams between patches of different sizes.
// The colour of each vertex comes from the environment's palette, by height, slope and a little
// noise. Everything is rebuilt when the ground's field changes.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/GpuMesh.h"

namespace fen {

class TerrainRenderer {
public:
    // The ground's colours, chosen by the name of the ground's material (snow, forest, rock).
    struct Palette {
        glm::vec3 low, lowPatch, slope, high, peak;
        // Heights where the high colour and the peak colour take over.
        float highFrom, peakFrom;
        // The model strewn over the ground near the camera, and the share of the ground's cells it takes.
        const char* cover;
        float coverShare;
        static Palette forMaterial(const std::string& materialName, const glm::vec3& materialColor);
    };

    // The patches to draw this frame from `eye`, culled by the view-projection's frustum out to
    // `reach` metres.
    const std::vector<const GpuMesh*>& select(const glm::vec3& eye, const glm::mat4& viewProjection, float reach,
                                              const Palette& palette);

    // The colour of the ground at a point of the field with the given upward normal component.
    static glm::vec3 colourAt(const Palette& palette, float x, float z, float height, float upright);

private:
    struct Patch {
        std::unique_ptr<GpuMesh> mesh;
        float minY, maxY;
        std::uint64_t lastUsed;
    };

    void visit(int level, int ix, int iz, const glm::vec3& eye, float reach);
    Patch& patch(int level, int ix, int iz);

    std::unordered_map<std::uint64_t, Patch> patches;
    std::vector<const GpuMesh*> chosen;
    std::array<glm::vec4, 6> planes{};
    Palette palette{};
    unsigned groundVersion = ~0U;
    std::uint64_t frameNumber = 0;
};

}  // namespace fen
