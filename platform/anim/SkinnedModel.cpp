#include "platform/anim/SkinnedModel.h"

#include <algorithm>

namespace fen {

const AnimationClip* SkinnedModel::clip(std::string_view name) const {
    for (const AnimationClip& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

glm::vec4 SkinnedModel::bounds() const {
    if (vertices.empty()) return glm::vec4(0.0f);
    glm::vec3 low(vertices.front().position), high(low);
    for (const SkinnedVertex& v : vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    glm::vec3 centre = (low + high) * 0.5f;
    float radius = 0.0f;
    for (const SkinnedVertex& v : vertices) radius = std::max(radius, glm::length(v.position - centre));
    return glm::vec4(centre, radius);
}

}  // namespace fen
