#pragma once
// GpuMesh: one mesh in GL buffers (a vertex array with position, normal, colour, texture coordinate),
// drawn once or as many placed copies.

#include <epoxy/gl.h>

#include <cstddef>

#include "platform/render/MeshData.h"

namespace fen {

class GpuMesh {
public:
    explicit GpuMesh(const MeshData& data);
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    ~GpuMesh();

    void draw() const;
    // Draws `count` copies, each placed by a world matrix read from `instances` at `byteOffset`
    // (attribute locations 4 to 7, one matrix per copy).
    void drawInstanced(GLuint instances, std::size_t byteOffset, int count) const;

private:
    GLuint vao = 0;
    GLuint buffers[2] = {0, 0};
    GLsizei count = 0;
};

}  // namespace fen
