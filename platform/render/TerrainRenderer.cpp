/*
 * Chooses the ground meshes to draw from a quadtree of square patches, finer near the eye.
 * select() drops the built patches when the ground or palette changes, sets the frustum planes and
 * walks the tree with visit(), which culls, splits or takes a patch. patch() builds a mesh with
 * its colours on first need and keeps it in a map. Frame numbers on the patches tell which ones
 * may be dropped when the map grows large.
 */
#include "platform/render/TerrainRenderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/physics/Ground.h"

namespace fen {

namespace {

constexpr float worldSize = Ground::extent * 2.0f;
constexpr int deepestLevel = 8;  // patches of 32 m, cells of 2 m
constexpr int cells = 16;
// A patch splits while the eye is closer than this many patch sizes.
constexpr float splitDistance = 1.0f;
// The heights a patch not yet built may span, for culling whole branches of the tree.
constexpr float lowestGround = -60.0f, highestGround = 600.0f;

// Level, ix and iz get separate bit ranges, so keys are unique while both indices are non-negative
// and below 2^24; at level 8 they end at 255.
std::uint64_t keyOf(int level, int ix, int iz) {
    return (static_cast<std::uint64_t>(level) << 48) | (static_cast<std::uint64_t>(ix) << 24) |
           static_cast<std::uint64_t>(iz);
}

// Unsigned arithmetic wraps by definition, so negative coordinates hash as well and a place gets
// the same value each time.
float hash01(int x, int z) {
    unsigned h = static_cast<unsigned>(x) * 73856093U ^ static_cast<unsigned>(z) * 19349663U;
    h = (h ^ (h >> 13)) * 1274126177U;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

float smoothNoise(float x, float z) {
    // floor, not a plain cast, keeps cells right below zero: x = -0.3 lies in cell -1 at sx = 0.7.
    float fx = std::floor(x), fz = std::floor(z);
    int x0 = static_cast<int>(fx), z0 = static_cast<int>(fz);
    float sx = x - fx, sz = z - fz;
    // This curve is flat at 0 and 1, so the noise shows no creases along the cell borders.
    sx = sx * sx * (3 - 2 * sx);
    sz = sz * sz * (3 - 2 * sz);
    float a = hash01(x0, z0), b = hash01(x0 + 1, z0), c = hash01(x0, z0 + 1), d = hash01(x0 + 1, z0 + 1);
    return glm::mix(glm::mix(a, b, sx), glm::mix(c, d, sx), sz);
}

bool boxInside(const std::array<glm::vec4, 6>& planes, const glm::vec3& lo, const glm::vec3& hi) {
    for (const glm::vec4& p : planes) {
        // The corner farthest along the plane's inward normal: if even that one is behind, the
        // whole box is. A box outside near a frustum edge may still pass, which costs a draw but
        // loses nothing.
        glm::vec3 far(p.x > 0 ? hi.x : lo.x, p.y > 0 ? hi.y : lo.y, p.z > 0 ? hi.z : lo.z);
        if (glm::dot(glm::vec3(p), far) + p.w < 0.0f) return false;
    }
    return true;
}

// After the transpose t[i] is row i of the matrix, and each sum or difference is one clip test
// such as x >= -w, with z running from -w to w. The planes are not normalised, as boxInside needs
// only the sign.
std::array<glm::vec4, 6> frustumOf(const glm::mat4& m) {
    glm::mat4 t = glm::transpose(m);
    return {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
}

std::string lower(const std::string& s) {
    std::string out;
    // Through unsigned char, because tolower is undefined for other negative values.
    for (char c : s) out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return out;
}

}  // namespace

// The first match wins, so a name with both "snow" and "rock" is snow, and a name with none of the
// words gets the grass palette. The values go by position and must keep the order of the fields.
TerrainRenderer::Palette TerrainRenderer::Palette::forMaterial(const std::string& materialName,
                                                               const glm::vec3& materialColor) {
    std::string name = lower(materialName);
    // Snow is kept below white, so that the sun on it still shows the lie of the land.
    if (name.find("snow") != std::string::npos)
        return {materialColor * 0.84f,
                materialColor * glm::vec3(0.76f, 0.8f, 0.9f),
                {0.42f, 0.42f, 0.46f},
                {0.86f, 0.88f, 0.92f},
                {0.9f, 0.92f, 0.95f},
                25.0f,
                70.0f,
                "snow drift",
                0.2f};
    if (name.find("rock") != std::string::npos || name.find("mountain") != std::string::npos)
        return {glm::mix(materialColor, glm::vec3(0.34f, 0.46f, 0.24f), 0.7f),
                materialColor * 1.05f,
                {0.36f, 0.34f, 0.31f},
                {0.5f, 0.49f, 0.47f},
                {0.88f, 0.9f, 0.93f},
                35.0f,
                95.0f,
                "alpine tuft",
                0.45f};
    return {materialColor,
            materialColor * glm::vec3(1.2f, 1.12f, 0.7f),
            {0.4f, 0.33f, 0.22f},
            {0.36f, 0.4f, 0.3f},
            {0.88f, 0.9f, 0.93f},
            30.0f,
            90.0f,
            "grass tuft",
            0.6f};
}

glm::vec3 TerrainRenderer::colourAt(const Palette& p, float x, float z, float height, float upright) {
    // The weights add up to 1, so patches stays in 0..1; the second tint sets in at 0.45 and is
    // full near 0.78.
    float patches = smoothNoise(x * 0.045f, z * 0.045f) * 0.65f + smoothNoise(x * 0.21f, z * 0.21f) * 0.35f;
    glm::vec3 c = glm::mix(p.low, p.lowPatch, std::clamp((patches - 0.45f) * 3.0f, 0.0f, 1.0f));
    // With highFrom = 30 the blend starts at height 30 and is full at 54.
    c = glm::mix(c, p.high, std::clamp((height - p.highFrom) / (p.highFrom * 0.8f), 0.0f, 1.0f));
    // Steep ground shows its earth or rock; the peaks' snow lies only where it can settle.
    float steep = std::clamp((0.93f - upright) * 5.0f, 0.0f, 1.0f);
    c = glm::mix(c, p.slope, steep);
    // The line wanders by up to 10 either way, and snow is full 12 above it. It goes on after the
    // slope colour, so steep ground keeps at least 30% of its snow.
    float snowLine = p.peakFrom + (patches - 0.5f) * 20.0f;
    c = glm::mix(c, p.peak, std::clamp((height - snowLine) / 12.0f, 0.0f, 1.0f) * (1.0f - steep * 0.7f));
    // One brightness, 0.94 to 1.06, for each 2 by 2 square of ground.
    return c * (0.94f + 0.12f * hash01(static_cast<int>(std::floor(x * 0.5f)), static_cast<int>(std::floor(z * 0.5f))));
}

TerrainRenderer::Patch& TerrainRenderer::patch(int level, int ix, int iz) {
    std::uint64_t key = keyOf(level, ix, iz);
    auto found = patches.find(key);
    if (found != patches.end()) return found->second;

    float size = worldSize / static_cast<float>(1 << level);
    float cell = size / static_cast<float>(cells);
    glm::vec2 origin(-worldSize * 0.5f + static_cast<float>(ix) * size,
                     -worldSize * 0.5f + static_cast<float>(iz) * size);
    // Heights with a ring of one cell around, for the normals at the edges.
    const int side = cells + 3;
    std::vector<float> h(static_cast<std::size_t>(side * side));
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i)
            h[static_cast<std::size_t>(j * side + i)] = Ground::heightAt(origin.x + static_cast<float>(i - 1) * cell,
                                                                         origin.y + static_cast<float>(j - 1) * cell);
    // Takes -1 to cells + 1, so that the ring can be read by vertex index.
    auto at = [&](int i, int j) { return h[static_cast<std::size_t>((j + 1) * side + (i + 1))]; };

    MeshData data;
    float minY = 1e9f, maxY = -1e9f;
    for (int j = 0; j <= cells; ++j) {
        for (int i = 0; i <= cells; ++i) {
            glm::vec3 p(origin.x + static_cast<float>(i) * cell, at(i, j), origin.y + static_cast<float>(j) * cell);
            // The slope across two cells: ground rising 1 in 1 along x with a cell of 2 gives (-4,
            // 4, 0), a normal leaning 45 degrees back. As the ring samples the real ground,
            // patches of one level agree on the normals of a shared edge.
            glm::vec3 n =
                glm::normalize(glm::vec3(at(i - 1, j) - at(i + 1, j), 2.0f * cell, at(i, j - 1) - at(i, j + 1)));
            glm::vec3 c = colourAt(palette, p.x, p.z, p.y, n.y);
            data.vertices.push_back({p, n, glm::vec4(c, 0.0f), glm::vec2(0.0f)});
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    auto index = [](int i, int j) { return static_cast<std::uint32_t>(j * (cells + 1) + i); };
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            // This order makes the triangles counter-clockwise seen from above.
            data.indices.insert(data.indices.end(), {index(i, j), index(i, j + 1), index(i + 1, j + 1)});
            data.indices.insert(data.indices.end(), {index(i, j), index(i + 1, j + 1), index(i + 1, j)});
        }
    }
    // The skirt: each edge vertex again, lower, joined to the edge on both faces.
    const float drop = cell * 0.75f + 0.5f;
    auto skirt = [&](auto edgeVertex) {
        auto first = static_cast<std::uint32_t>(data.vertices.size());
        for (int k = 0; k <= cells; ++k) {
            // A copy, since push_back may move the vertices; it keeps the edge's normal and
            // colour, so the skirt blends in.
            MeshVertex v = data.vertices[edgeVertex(k)];
            v.position.y -= drop;
            data.vertices.push_back(v);
        }
        for (int k = 0; k < cells; ++k) {
            std::uint32_t a = edgeVertex(k), b = edgeVertex(k + 1), c = first + static_cast<std::uint32_t>(k) + 1,
                          d = first + static_cast<std::uint32_t>(k);
            data.indices.insert(data.indices.end(), {a, b, c, a, c, d, a, c, b, a, d, c});
        }
    };
    skirt([&](int k) { return index(k, 0); });
    skirt([&](int k) { return index(k, cells); });
    skirt([&](int k) { return index(0, k); });
    skirt([&](int k) { return index(cells, k); });
    // The skirt counts in the bounds, or a patch with only its skirt in view would be culled.
    minY -= drop;

    Patch made{std::make_unique<GpuMesh>(data), minY, maxY, frameNumber};
    return patches.emplace(key, std::move(made)).first->second;
}

void TerrainRenderer::visit(int level, int ix, int iz, const glm::vec3& eye, float reach) {
    float size = worldSize / static_cast<float>(1 << level);
    glm::vec2 lo(-worldSize * 0.5f + static_cast<float>(ix) * size, -worldSize * 0.5f + static_cast<float>(iz) * size);
    glm::vec2 hi = lo + glm::vec2(size);
    glm::vec2 eyeXz(eye.x, eye.z);
    // Flat distance from the eye to the square, zero while the eye is over it; the eye's height
    // plays no part.
    float distance = glm::length(glm::max(glm::max(lo - eyeXz, eyeXz - hi), glm::vec2(0.0f)));
    if (distance > reach) return;
    // The real heights are unknown until a patch is built, so a tall box decides first and spares
    // building what is out of view.
    if (!boxInside(planes, {lo.x, lowestGround, lo.y}, {hi.x, highestGround, hi.y})) return;
    if (level < deepestLevel && distance < size * splitDistance) {
        // Bit 0 of k picks the half along x, bit 1 the half along z.
        for (int k = 0; k < 4; ++k) visit(level + 1, ix * 2 + (k & 1), iz * 2 + (k >> 1), eye, reach);
        return;
    }
    Patch& p = patch(level, ix, iz);
    // Marked even if the tighter test below rejects it, so that it is not dropped and built again
    // while its tall box is in view.
    p.lastUsed = frameNumber;
    if (boxInside(planes, {lo.x, p.minY, lo.y}, {hi.x, p.maxY, hi.y})) chosen.push_back(p.mesh.get());
}

// The returned list is refilled by the next call, which may also destroy its meshes, so use it
// before then.
const std::vector<const GpuMesh*>& TerrainRenderer::select(const glm::vec3& eye, const glm::mat4& viewProjection,
                                                           float reach, const Palette& wanted) {
    // Counts calls of select(), so the age limit below is in calls too.
    ++frameNumber;
    bool samePalette = wanted.low == palette.low && wanted.slope == palette.slope && wanted.high == palette.high;
    if (Ground::version() != groundVersion || !samePalette) {
        patches.clear();
        groundVersion = Ground::version();
        palette = wanted;
    }
    // visit() reads the planes, so they have to be set before the walk.
    planes = frustumOf(viewProjection);
    chosen.clear();
    // Under the ground (a cut-scene's stage far below) the ground is not seen at all.
    if (eye.y < Ground::heightAt(eye.x, eye.z) - 2.0f) return chosen;
    visit(0, 0, 0, eye, reach);
    // Patches out of sight for a while make room for the ones in sight.
    if (patches.size() > 600) {
        for (auto it = patches.begin(); it != patches.end();)
            it = frameNumber - it->second.lastUsed > 120 ? patches.erase(it) : std::next(it);
    }
    return chosen;
}

}  // namespace fen
