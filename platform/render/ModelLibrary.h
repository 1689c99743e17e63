#pragma once
// ModelLibrary: the models by mesh name, built on first use and kept in GL buffers for the run.
// Names are read without case and trailing numbers ("Wolf", "tree 2"); an unknown name is a cube.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/GpuMesh.h"
#include "platform/render/Model.h"

namespace fen {

struct GpuPart {
    PartRole role;
    glm::vec3 pivot;
    std::unique_ptr<GpuMesh> mesh;
};

struct GpuModel {
    std::vector<GpuPart> parts;
    glm::vec3 defaultColor;
    glm::vec4 bounds;
};

class ModelLibrary {
public:
    const GpuModel& get(const std::string& meshName);

    // The model a mesh name stands for, without GL (the name rules above).
    static Model build(std::string_view meshName);

private:
    std::unordered_map<std::string, std::unique_ptr<GpuModel>> models;
};

}  // namespace fen
