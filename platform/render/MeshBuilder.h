#pragma once
// MeshBuilder: appends flat-shaded low-poly primitives (box, ball, cylinder and cone, grid) to a mesh,
// each placed by a matrix and given a colour, so models are put together from a few calls.

#include <glm/glm.hpp>

#include "platform/render/MeshData.h"

namespace fen {

class MeshBuilder {
public:
    explicit MeshBuilder(MeshData& into) : mesh(into) {}

    // A unit cube (−0.5..0.5) under `place`.
    MeshBuilder& box(const glm::mat4& place, const glm::vec4& color);
    // A unit-radius ball of `segments` around and `rings` from pole to pole.
    MeshBuilder& ball(const glm::mat4& place, const glm::vec4& color, int segments = 10, int rings = 6);
    // A ball whose vertices are pushed in and out by a repeatable amount (rocks).
    MeshBuilder& lumpyBall(const glm::mat4& place, const glm::vec4& color, unsigned seed, float roughness);
    // A cylinder along +Y from 0 to 1, radius 1 at the bottom and `topRadius` at the top (0: a cone).
    MeshBuilder& cylinder(const glm::mat4& place, const glm::vec4& color, float topRadius = 1.0f, int segments = 10);
    // A grid in the XZ plane (−0.5..0.5) of `cells` × `cells` squares, facing +Y, with texture
    // coordinates 0..`uvScale`; `shade` varies the colour per vertex so flat ground shows patches.
    MeshBuilder& grid(const glm::mat4& place, const glm::vec4& color, int cells, float uvScale, float shade);
    void triangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& color,
                  const glm::vec2& ua = glm::vec2(0), const glm::vec2& ub = glm::vec2(0),
                  const glm::vec2& uc = glm::vec2(0));

    // A matrix from translation, Euler angles (degrees, as the engine reads them) and scale.
    static glm::mat4 at(const glm::vec3& position, const glm::vec3& scale = glm::vec3(1.0f),
                        const glm::vec3& eulerDegrees = glm::vec3(0.0f));

private:
    void quad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, const glm::vec4& color);
    glm::vec3 ballPoint(int segment, int ring, int segments, int rings) const;

    MeshData& mesh;
};

}  // namespace fen
