#pragma once
// PropBatches: the still props of a frame (trees, rocks, bushes, grass tufts: models of one fixed
// part) gathered by model and material, so that each kind is drawn in one instanced call however
// many of it stand in view. Filled each frame, uploaded once, then drawn by the colour pass and the
// shadow pass alike.

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace fen {

struct GpuModel;
class Material;

class PropBatches {
public:
    struct Batch {
        const GpuModel* model;
        const Material* material;
        // Ground cover is too small to be worth a place in the shadow map.
        bool castsShadow = true;
        // The batch's matrices in the buffer: `count` from `first` on.
        std::size_t first = 0;
        std::size_t count = 0;
    };

    PropBatches() = default;
    PropBatches(const PropBatches&) = delete;
    PropBatches& operator=(const PropBatches&) = delete;
    ~PropBatches();

    // Whether a model can stand in a batch: one part that never moves.
    static bool batchable(const GpuModel& model);

    void clear();
    void add(const GpuModel& model, const Material* material, const glm::mat4& world, bool castsShadow = true);
    // Lays the matrices out batch after batch and sends them to the GL buffer.
    void upload();

    const std::vector<Batch>& batches() const { return list; }
    GLuint buffer() const { return gpuBuffer; }
    std::size_t instanceCount() const { return matrices.size(); }

private:
    struct Key {
        const GpuModel* model;
        const Material* material;
        bool castsShadow;
        bool operator==(const Key& o) const {
            return model == o.model && material == o.material && castsShadow == o.castsShadow;
        }
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return (std::hash<const void*>()(k.model) * 31 + std::hash<const void*>()(k.material)) * 2 + k.castsShadow;
        }
    };

    std::unordered_map<Key, std::size_t, KeyHash> index;
    std::vector<Batch> list;
    std::vector<std::vector<glm::mat4>> pending;
    std::vector<glm::mat4> matrices;
    GLuint gpuBuffer = 0;
    std::size_t capacity = 0;
};

}  // namespace fen
