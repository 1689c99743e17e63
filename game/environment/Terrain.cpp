/*
 * Builds a height field from the scene and installs it as the ground. shape gathers this object's
 * children as hills and the water found under its parent; onEnable hands the result to Ground and
 * then sets the props on it. The installed field is a snapshot: later changes to fields or hills
 * count only after the next onEnable.
 */
#include "game/environment/Terrain.h"

#include <algorithm>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/graphics/Renderer.h"
#include "platform/physics/Ground.h"

namespace fen {

namespace {

const Renderer* rendererOf(const GameObject& object) {
    for (const auto& c : object.components())
        if (auto* r = dynamic_cast<const Renderer*>(c.get())) return r;
    return nullptr;
}

void collectWater(const GameObject& object, std::vector<TerrainShape::Water>& waters) {
    const Renderer* r = rendererOf(object);
    if (r && r->mesh == "water") {
        const Transform& t = object.transform();
        glm::vec3 p = t.position();
        // Scale is the full size, so half of it is the reach from the centre. The surface height
        // is the object's own y.
        glm::vec3 half = t.lossyScale() * 0.5f;
        waters.push_back({{p.x, p.z}, {half.x, half.z}, t.eulerAngles().y, p.y});
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) collectWater(*object.child(i), waters);
}

// The lowest ground under a prop's foot, so that on a slope no side of it hangs in the air.
float footHeight(const TerrainShape& ground, const glm::vec3& p, float reach) {
    // Samples the centre and four points at reach around it. With 3.0 at the centre and 2.6 as the
    // lowest side, the foot goes to 2.6.
    float h = ground.heightAt(p.x, p.z);
    for (glm::vec2 d : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)})
        h = std::min(h, ground.heightAt(p.x + d.x * reach, p.z + d.y * reach));
    return h;
}

}  // namespace

TerrainShape Terrain::shape() const {
    TerrainShape s;
    s.playAreaMin = playAreaMin;
    s.playAreaMax = playAreaMax;
    s.shoreWidth = std::max(shoreWidth, 1.0f);
    s.roughness = roughness;
    s.rangeDistance = std::max(rangeDistance, 1.0f);
    s.rangeHeight = rangeHeight;
    s.seed = seed;
    const GameObject& holder = gameObject();
    for (std::size_t i = 0; i < holder.childCount(); ++i) {
        const Transform& t = holder.child(i)->transform();
        glm::vec3 p = t.position();
        glm::vec3 half = t.lossyScale() * 0.5f;
        // A child without width or depth makes no hill. The top is the centre plus half the
        // height: y 2 with scale 10 gives 7.
        if (half.x > 0.0f && half.z > 0.0f) s.hills.push_back({{p.x, p.z}, {half.x, half.z}, p.y + half.y});
    }
    if (const GameObject* environment = holder.parent()) collectWater(*environment, s.waters);
    return s;
}

void Terrain::plantProps(GameObject& object, const TerrainShape& ground) const {
    // The hill objects below this one describe the ground, and moving them would alter the next
    // shape.
    if (&object == &gameObject()) return;
    const Renderer* r = rendererOf(object);
    if (r && r->mesh != "water" && r->mesh != "terrain") {
        Transform& t = object.transform();
        glm::vec3 p = t.position();
        p.y = footHeight(ground, p, 0.4f * t.lossyScale().x);
        t.setPosition(p);
        // Children move with their prop and keep their offsets, so the walk stops here. Objects
        // without a renderer are only passed through.
        return;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) plantProps(*object.child(i), ground);
}

void Terrain::onEnable() {
    // The lambda shares ownership, which keeps the shape alive after onEnable returns.
    auto ground = std::make_shared<const TerrainShape>(shape());
    Ground::setHeightField([ground](float x, float z) { return ground->heightAt(x, z); });
    // An area with no extent on either axis means no bounds.
    bool bounded = playAreaMax.x > playAreaMin.x && playAreaMax.y > playAreaMin.y;
    Ground::setPlayArea(bounded ? std::optional(Ground::Area{playAreaMin, playAreaMax}) : std::nullopt);
    installed = this;
    if (GameObject* environment = gameObject().parent()) plantProps(*environment, *ground);
}

void Terrain::onDisable() {
    // Once another terrain has been installed, the ground is that one's and must not be reset from
    // here.
    if (installed != this) return;
    Ground::reset();
    installed = nullptr;
}

void Terrain::reflect(Reflection<Terrain>& r) {
    r.field("playAreaMin", &Terrain::playAreaMin)
        .field("playAreaMax", &Terrain::playAreaMax)
        .field("shoreWidth", &Terrain::shoreWidth)
        .field("roughness", &Terrain::roughness)
        .field("rangeDistance", &Terrain::rangeDistance)
        .field("rangeHeight", &Terrain::rangeHeight)
        .field("seed", &Terrain::seed);
}

}  // namespace fen
