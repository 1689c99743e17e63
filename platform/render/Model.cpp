#include "platform/render/Model.h"

#include <algorithm>

namespace fen {

ModelPart& Model::part(PartRole role, const glm::vec3& pivot) {
    for (auto& p : parts)
        if (p.role == role && p.pivot == pivot) return p;
    parts.push_back({role, pivot, {}});
    return parts.back();
}

glm::vec4 Model::bounds() const {
    MeshData all;
    for (const auto& p : parts) all.vertices.insert(all.vertices.end(), p.mesh.vertices.begin(), p.mesh.vertices.end());
    glm::vec4 b = all.bounds();
    // Poses swing parts about; a little margin keeps them from being culled at the edge of view.
    b.w = b.w * 1.2f + 0.1f;
    return b;
}

}  // namespace fen
