#pragma once
// Model: what a Renderer's mesh name draws (props; animals are skinned models from files): one or
// more parts, each a mesh with a role that the pose moves (a coin spins, a flag waves) about its pivot.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/MeshData.h"

namespace fen {

enum class PartRole { Fixed, Spin, Cloth };

struct ModelPart {
    PartRole role = PartRole::Fixed;
    glm::vec3 pivot{0.0f};
    MeshData mesh;
};

struct Model {
    std::vector<ModelPart> parts;
    // The colour of its tinted surfaces when the renderer has no material.
    glm::vec3 defaultColor{0.8f};

    ModelPart& part(PartRole role, const glm::vec3& pivot = glm::vec3(0.0f));
    glm::vec4 bounds() const;
};

}  // namespace fen
