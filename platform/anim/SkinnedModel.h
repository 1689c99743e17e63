#pragma once
// SkinnedModel: an animal as the renderer draws it: a mesh whose vertices follow up to four bones
// each, the skeleton, and the clips (idle, walk, trot, gallop, attack, jump, land, hurt, death).
// Read from a model file (ModelFile); nothing here needs a window.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Skeleton.h"

namespace fen {

struct SkinnedVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    // Alpha is the tint weight: 1 takes the material's colour, 0 keeps the vertex's own (eyes, nose).
    glm::vec4 color{1.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 joints{0.0f};
    glm::vec4 weights{1.0f, 0.0f, 0.0f, 0.0f};
};

struct SkinnedModel {
    std::vector<SkinnedVertex> vertices;
    std::vector<std::uint32_t> indices;
    Skeleton skeleton;
    std::vector<AnimationClip> clips;
    // The colour of its tinted surfaces when the renderer has no material.
    glm::vec3 defaultColor{0.8f};

    // The clip with that name, or nullptr.
    const AnimationClip* clip(std::string_view name) const;
    // The centre and radius of a sphere around the rest mesh.
    glm::vec4 bounds() const;
};

}  // namespace fen
