#pragma once
// GpuMesh: one mesh in GL buffers (a vertex array with position, normal, colour, texture coordinate).

#include <epoxy/gl.h>

#include "platform/render/MeshData.h"

namespace fen {

class GpuMesh {
public:
    explicit GpuMesh(const MeshData& data);
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    ~GpuMesh();

    void draw() const;

private:
    GLuint vao = 0;
    GLuint buffers[2] = {0, 0};
    GLsizei count = 0;
};

}  // namespace fen
