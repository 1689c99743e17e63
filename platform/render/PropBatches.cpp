/*
 * Groups world matrices by model, material and shadow flag, then lays the groups end to end in one
 * GL buffer. A frame runs clear, then add for each prop, then upload once; until upload, a new
 * batch's `first` and `count` are zero. Entry i of `pending` holds the matrices of entry i of
 * `list`.
 */
#include "platform/render/PropBatches.h"

#include "platform/render/ModelLibrary.h"

namespace fen {

PropBatches::~PropBatches() {
    if (gpuBuffer) glDeleteBuffers(1, &gpuBuffer);
}

bool PropBatches::batchable(const GpuModel& model) {
    return model.parts.size() == 1 && model.parts.front().role == PartRole::Fixed;
}

void PropBatches::clear() {
    index.clear();
    list.clear();
    // Emptied but not removed, so their memory serves the next frame; `pending` can therefore be
    // longer than `list`.
    for (auto& p : pending) p.clear();
    matrices.clear();
}

void PropBatches::add(const GpuModel& model, const Material* material, const glm::mat4& world, bool castsShadow) {
    auto [it, added] = index.try_emplace(Key{&model, material, castsShadow}, list.size());
    if (added) {
        list.push_back({&model, material, castsShadow});
        if (pending.size() < list.size()) pending.emplace_back();
    }
    pending[it->second].push_back(world);
}

void PropBatches::upload() {
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i].first = matrices.size();
        list[i].count = pending[i].size();
        matrices.insert(matrices.end(), pending[i].begin(), pending[i].end());
    }
    if (matrices.empty()) return;
    if (!gpuBuffer) glGenBuffers(1, &gpuBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpuBuffer);
    auto bytes = static_cast<GLsizeiptr>(matrices.size() * sizeof(glm::mat4));
    if (matrices.size() > capacity) {
        // Counted in matrices, not bytes: 300 matrices against a capacity of 200 make it 600.
        capacity = matrices.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity * sizeof(glm::mat4)), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, matrices.data());
}

}  // namespace fen
