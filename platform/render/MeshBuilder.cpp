/*
 * Builds shapes by computing their corners in a local space, moving them through the placing
 * matrix and handing them to triangle, which appends to the mesh. Corners are not shared: each
 * triangle gets three vertices of its own with one common normal, which gives the flat shading.
 * Corner order decides which way a face looks, counter-clockwise being the front. The builder
 * keeps a reference to the mesh, so the mesh must outlive it, and successive calls add to what is
 * there.
 */
#include "platform/render/MeshBuilder.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Transform.h"

namespace fen {

namespace {

glm::vec3 apply(const glm::mat4& m, const glm::vec3& p) { return glm::vec3(m * glm::vec4(p, 1.0f)); }

// A repeatable value in 0..1 for an integer key (no state, so meshes come out the same every run).
float hash01(unsigned key) {
    key ^= key >> 16;
    key *= 0x7feb352dU;
    key ^= key >> 15;
    key *= 0x846ca68bU;
    key ^= key >> 16;
    // The low 24 bits fit a float exactly, so the result reaches 1 but cannot pass it.
    return static_cast<float>(key & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

}  // namespace

glm::mat4 MeshBuilder::at(const glm::vec3& position, const glm::vec3& scale, const glm::vec3& eulerDegrees) {
    // Points are scaled first, then rotated, then moved, so the scale acts along the shape's own
    // axes.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(Transform::fromEuler(eulerDegrees));
    return glm::scale(m, scale);
}

void MeshBuilder::triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& color,
                           const glm::vec2& ua, const glm::vec2& ub, const glm::vec2& uc) {
    // The normal is taken from corners already placed, so uneven scaling needs no separate normal
    // matrix. A mirroring matrix would reverse the corner order and turn the faces inward.
    glm::vec3 n = glm::cross(b - a, c - a);
    float length = glm::length(n);
    // A triangle with hardly any area has no usable normal and is dropped, so callers cannot count
    // on three new vertices per call.
    if (length < 1e-12f) return;
    n /= length;
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({a, n, color, ua});
    mesh.vertices.push_back({b, n, color, ub});
    mesh.vertices.push_back({c, n, color, uc});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
}

void MeshBuilder::quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                       const glm::vec4& color) {
    // Split along the diagonal from a to c. The four corners must go round in order, or the halves
    // would overlap.
    triangle(a, b, c, color, {0, 0}, {1, 0}, {1, 1});
    triangle(a, c, d, color, {0, 0}, {1, 1}, {0, 1});
}

MeshBuilder& MeshBuilder::box(const glm::mat4& place, const glm::vec4& color) {
    glm::vec3 p[8];
    // The bits of i choose the side on x, y and z: p[5] has bits 1 and 4 set, so it is (0.5, -0.5,
    // 0.5).
    for (int i = 0; i < 8; ++i)
        p[i] = apply(place, glm::vec3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f));
    // Each face counter-clockwise seen from outside.
    quad(p[0], p[4], p[6], p[2], color);  // -X
    quad(p[1], p[3], p[7], p[5], color);  // +X
    quad(p[0], p[1], p[5], p[4], color);  // -Y
    quad(p[2], p[6], p[7], p[3], color);  // +Y
    quad(p[0], p[2], p[3], p[1], color);  // -Z
    quad(p[4], p[5], p[7], p[6], color);  // +Z
    return *this;
}

glm::vec3 MeshBuilder::ballPoint(int segment, int ring, int segments, int rings) const {
    // Ring 0 is the pole at +Y and the last ring the pole at -Y. Segment 0 faces +Z, and higher
    // segments turn towards +X.
    float theta = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
    float phi = glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
    return {std::sin(theta) * std::sin(phi), std::cos(theta), std::sin(theta) * std::cos(phi)};
}

MeshBuilder& MeshBuilder::ball(const glm::mat4& place, const glm::vec4& color, int segments, int rings) {
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            glm::vec3 a = apply(place, ballPoint(s, r, segments, rings));
            glm::vec3 b = apply(place, ballPoint(s, r + 1, segments, rings));
            glm::vec3 c = apply(place, ballPoint(s + 1, r + 1, segments, rings));
            glm::vec3 d = apply(place, ballPoint(s + 1, r, segments, rings));
            // At the top pole a and d coincide, and at the bottom pole b and c do, so those rings
            // get one triangle per segment instead of two. The defaults give 10 * (1 + 4 * 2 + 1)
            // = 100 triangles.
            if (r > 0) triangle(a, b, d, color);
            if (r < rings - 1) triangle(b, c, d, color);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::lumpyBall(const glm::mat4& place, const glm::vec4& color, unsigned seed, float roughness) {
    const int segments = 8, rings = 5;
    auto point = [&](int s, int r) {
        // Corners that meet must get the same key, or the surface would tear. All segments share
        // one key at a pole, and the remainder joins segment 8 to segment 0: on ring 2 both give
        // 200.
        int key = (r == 0 || r == rings) ? r * 1000 : r * 100 + (s % segments);
        // The push lies within half the roughness of 1: roughness 0.4 gives 0.8 to 1.2.
        float push = 1.0f + roughness * (hash01(seed * 7919U + static_cast<unsigned>(key)) - 0.5f);
        return apply(place, ballPoint(s, r, segments, rings) * push);
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            glm::vec3 a = point(s, r), b = point(s, r + 1), c = point(s + 1, r + 1), d = point(s + 1, r);
            if (r > 0) triangle(a, b, d, color);
            if (r < rings - 1) triangle(b, c, d, color);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::cylinder(const glm::mat4& place, const glm::vec4& color, float topRadius, int segments) {
    glm::vec3 bottomCentre = apply(place, {0, 0, 0});
    glm::vec3 topCentre = apply(place, {0, 1, 0});
    for (int s = 0; s < segments; ++s) {
        float a0 = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
        float a1 = glm::two_pi<float>() * static_cast<float>(s + 1) / static_cast<float>(segments);
        glm::vec3 b0 = apply(place, {std::sin(a0), 0, std::cos(a0)});
        glm::vec3 b1 = apply(place, {std::sin(a1), 0, std::cos(a1)});
        glm::vec3 t0 = apply(place, {std::sin(a0) * topRadius, 1, std::cos(a0) * topRadius});
        glm::vec3 t1 = apply(place, {std::sin(a1) * topRadius, 1, std::cos(a1) * topRadius});
        // b1 comes before b0 so that the bottom cap faces down; the top cap below runs the other
        // way to face up.
        triangle(bottomCentre, b1, b0, color);
        // A cone's upper corners all fall on topCentre, so one triangle per segment makes the side
        // and no top cap is needed.
        if (topRadius > 0.0f) {
            quad(b0, b1, t1, t0, color);
            triangle(topCentre, t0, t1, color);
        } else {
            triangle(b0, b1, topCentre, color);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::grid(const glm::mat4& place, const glm::vec4& color, int cells, float uvScale, float shade) {
    auto corner = [&](int x, int z) {
        glm::vec3 local(static_cast<float>(x) / static_cast<float>(cells) - 0.5f, 0.0f,
                        static_cast<float>(z) / static_cast<float>(cells) - 0.5f);
        return apply(place, local);
    };
    auto uv = [&](int x, int z) {
        // The coordinates run across the whole grid, not per cell: 4 cells with uvScale 8 step by
        // 2 for each cell.
        return glm::vec2(static_cast<float>(x), static_cast<float>(z)) * (uvScale / static_cast<float>(cells));
    };
    // Shade per corner, so patches blend across cells instead of showing as squares.
    auto tone = [&](int x, int z) {
        // Shade can only darken: 0.2 gives factors from 0.8 to 1. The key depends on the corner
        // alone, so neighbouring cells agree on its colour. Alpha is left as it is because it
        // carries the tint weight.
        float f = 1.0f - shade * hash01(static_cast<unsigned>(z * 4099 + x));
        return glm::vec4(glm::vec3(color) * f, color.a);
    };
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            // triangle gives its three corners a single colour, so the new vertices are found
            // again from here and repainted corner by corner.
            std::size_t first = mesh.vertices.size();
            triangle(corner(x, z), corner(x, z + 1), corner(x + 1, z + 1), color, uv(x, z), uv(x, z + 1),
                     uv(x + 1, z + 1));
            triangle(corner(x, z), corner(x + 1, z + 1), corner(x + 1, z), color, uv(x, z), uv(x + 1, z + 1),
                     uv(x + 1, z));
            // Must list the corners in the same order as the two triangle calls above, or the
            // shades would land on the wrong vertices.
            const glm::ivec2 corners[6] = {{x, z}, {x, z + 1}, {x + 1, z + 1}, {x, z}, {x + 1, z + 1}, {x + 1, z}};
            // The second test stops the loop at the end of the mesh when a triangle without area
            // was dropped.
            for (std::size_t k = 0; k < 6 && first + k < mesh.vertices.size(); ++k)
                mesh.vertices[first + k].color = tone(corners[k].x, corners[k].y);
        }
    }
    return *this;
}

}  // namespace fen
