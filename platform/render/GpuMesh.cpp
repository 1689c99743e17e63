/*
 * Uploads a mesh once at construction and afterwards draws it from GL memory; the MeshData is not
 * needed again. The vertex array records the buffers and layout, so drawing needs little more than
 * binding it. A GL context must be current from construction to destruction.
 */
#include "platform/render/GpuMesh.h"

#include <cstddef>

namespace fen {

GpuMesh::GpuMesh(const MeshData& data) : count(static_cast<GLsizei>(data.indices.size())) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(2, buffers);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the bound vertex array, so this must follow
    // glBindVertexArray.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    // Each attribute pointer also captures the array buffer bound at this moment, buffers[0].
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    // Unbinding keeps a later index buffer binding elsewhere from changing this mesh.
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vao);
}

void GpuMesh::draw() const {
    glBindVertexArray(vao);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
}

void GpuMesh::drawInstanced(GLuint instances, std::size_t byteOffset, int copies) const {
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // A matrix is 16 floats, 64 bytes, passed as four vec4 columns; column 2 starts 32 bytes in.
    // The buffer must hold copies * 64 bytes from byteOffset on.
    const auto stride = static_cast<GLsizei>(sizeof(float) * 16);
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(4 + column);
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(byteOffset + column * sizeof(float) * 4));
        // Advances once per copy instead of once per vertex.
        glVertexAttribDivisor(4 + column, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr, copies);
}

}  // namespace fen
