#pragma once
// GpuSkinnedMesh: a skinned model's mesh in GL buffers: position, normal, colour, texture
// coordinate, then four bone numbers and four weights per vertex (attributes 0 to 5).

#include <epoxy/gl.h>

#include "platform/anim/SkinnedModel.h"

namespace fen {

class GpuSkinnedMesh {
public:
    explicit GpuSkinnedMesh(const SkinnedModel& model);
    GpuSkinnedMesh(const GpuSkinnedMesh&) = delete;
    GpuSkinnedMesh& operator=(const GpuSkinnedMesh&) = delete;
    ~GpuSkinnedMesh();

    // Draws `copies` copies at once (instanced; the shader tells them apart).
    void draw(int copies) const;

private:
    GLuint vao = 0;
    GLuint buffers[2] = {0, 0};
    GLsizei count = 0;
};

}  // namespace fen
