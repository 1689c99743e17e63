#pragma once
// The sphere round a mesh's corners that culling tests: centred on their box, wide enough for the
// farthest corner. Any vertex type with a `position` serves.

#include <algorithm>
#include <vector>

#include <glm/glm.hpp>

namespace fen {

// Centre in xyz, radius in w; all zero for a mesh without corners.
template <class Vertex>
glm::vec4 boundingSphere(const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return glm::vec4(0.0f);
    glm::vec3 low = vertices.front().position, high = low;
    for (const Vertex& v : vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    glm::vec3 centre = (low + high) * 0.5f;
    float radius = 0.0f;
    for (const Vertex& v : vertices) radius = std::max(radius, glm::length(v.position - centre));
    return glm::vec4(centre, radius);
}

}  // namespace fen
