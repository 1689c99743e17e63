#include "game/environment/Terrain.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Ground.h"

namespace fen {

float Terrain::heightOver(const std::vector<Hill>& hills, float x, float z) {
    float height = 0.0f;
    for (const Hill& hill : hills) {
        float u = (x - hill.centre.x) / hill.halfSize.x;
        float w = (z - hill.centre.z) / hill.halfSize.z;
        float inside = 1.0f - u * u - w * w;
        if (inside <= 0.0f) continue;
        height = std::max(height, hill.centre.y + hill.halfSize.y * std::sqrt(inside));
    }
    return height;
}

void Terrain::onEnable() {
    std::vector<Hill> hills;
    GameObject& holder = gameObject();
    for (std::size_t i = 0; i < holder.childCount(); ++i) {
        const Transform& t = holder.child(i)->transform();
        glm::vec3 half = t.lossyScale() * 0.5f;
        if (half.x > 0.0f && half.z > 0.0f) hills.push_back({t.position(), half});
    }
    Ground::setHeightField([hills = std::move(hills)](float x, float z) { return heightOver(hills, x, z); });
    installed = this;
}

void Terrain::onDisable() {
    if (installed != this) return;
    Ground::reset();
    installed = nullptr;
}

void Terrain::reflect(Reflection<Terrain>&) {}

}  // namespace fen

using fen::Terrain;
FEN_REGISTER_COMPONENT(Terrain)
