#pragma once
// MeshData: the vertices and triangle indices of one low-poly mesh, as built in code. A vertex's
// colour carries a tint weight in alpha: 1 takes the material's colour, 0 keeps its own colour
// (eyes, hooves, tree trunks), so one material recolours an animal without painting its nose.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace fen {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 color;
    glm::vec2 uv;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    // The centre and radius of a sphere around every vertex (for culling).
    glm::vec4 bounds() const;
};

}  // namespace fen
