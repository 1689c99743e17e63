/*
 * Uploads a skinned model's vertices and indices once and draws them as instances through one
 * vertex array. No attribute advances per copy, so copies read identical vertices and a shader can
 * tell them apart only by the instance number. A GL context must be current throughout the
 * object's life.
 */
#include "platform/render/GpuSkinnedMesh.h"

#include <cstddef>

namespace fen {

GpuSkinnedMesh::GpuSkinnedMesh(const SkinnedModel& model) : count(static_cast<GLsizei>(model.indices.size())) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(2, buffers);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(model.vertices.size() * sizeof(SkinnedVertex)),
                 model.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(model.indices.size() * sizeof(std::uint32_t)),
                 model.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(SkinnedVertex));
    struct Attribute {
        GLint size;
        std::size_t offset;
    };
    // The position in this table is the attribute location, so its order must match the shader's
    // inputs, and the loop's 6 must match its length.
    const Attribute attributes[] = {{3, offsetof(SkinnedVertex, position)}, {3, offsetof(SkinnedVertex, normal)},
                                    {4, offsetof(SkinnedVertex, color)},    {2, offsetof(SkinnedVertex, uv)},
                                    {4, offsetof(SkinnedVertex, joints)},   {4, offsetof(SkinnedVertex, weights)}};
    for (GLuint i = 0; i < 6; ++i) {
        glEnableVertexAttribArray(i);
        // Joint indices go in as floats like the rest, so the shader receives a vec4 and has to
        // convert them before indexing.
        glVertexAttribPointer(i, attributes[i].size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(attributes[i].offset));
    }
    glBindVertexArray(0);
}

GpuSkinnedMesh::~GpuSkinnedMesh() {
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vao);
}

void GpuSkinnedMesh::draw(int copies) const {
    glBindVertexArray(vao);
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr, copies);
}

}  // namespace fen
