#include "platform/render/MeshData.h"

#include <algorithm>

namespace fen {

glm::vec4 MeshData::bounds() const {
    if (vertices.empty()) return glm::vec4(0.0f);
    glm::vec3 low = vertices.front().position, high = low;
    for (const auto& v : vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    glm::vec3 centre = (low + high) * 0.5f;
    float radius = 0.0f;
    for (const auto& v : vertices) radius = std::max(radius, glm::length(v.position - centre));
    return glm::vec4(centre, radius);
}

}  // namespace fen
