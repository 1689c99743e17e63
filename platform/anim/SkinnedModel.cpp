/*
 * Finds a clip by scanning in order, so the first of two equal names wins, and computes the
 * bounds.
 */
#include "platform/anim/SkinnedModel.h"

#include "platform/core/BoundingSphere.h"

namespace fen {

const AnimationClip* SkinnedModel::clip(std::string_view name) const {
    for (const AnimationClip& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

glm::vec4 SkinnedModel::bounds() const { return boundingSphere(vertices); }

}  // namespace fen
