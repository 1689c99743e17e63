/*
 * Builds an animal's skinned mesh out of simple solids placed at the rest positions of its rig's
 * bones. BodyMaker::make runs the part functions one after another; each gives Skin a callback
 * that draws into a MeshBuilder, with either one bone or a rule that weighs bones by position.
 * Skin appends the result to the shared SkinnedModel. Once all parts are in, weld merges matching
 * corners across the whole model and works the normals out again.
 */
#include "tools/modelgen/BodyMaker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>

#include "platform/render/MeshBuilder.h"

namespace fen::tools {

namespace {

// Alpha is 1 for the coat and the belly and 0 for the other colours here. weld compares whole
// colours, so touching pieces of different colours keep separate vertices.
const glm::vec4 coat{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 dark{0.08f, 0.07f, 0.06f, 0.0f};
const glm::vec4 hoof{0.2f, 0.16f, 0.12f, 0.0f};
const glm::vec4 horn{0.78f, 0.7f, 0.55f, 0.0f};
const glm::vec4 white{0.95f, 0.95f, 0.93f, 0.0f};
const glm::vec4 mouth{0.45f, 0.16f, 0.16f, 0.0f};

// A cylinder from a to b (radius ra at a, rb at b).
glm::mat4 between(const glm::vec3& a, const glm::vec3& b, float radius) {
    // The two points must differ, as a zero axis cannot be normalized. The matrix takes local
    // (0,0,0) to a and (0,1,0) to b, so the y column carries the full length and only x and z
    // carry the radius.
    glm::vec3 axis = b - a;
    glm::vec3 dir = glm::normalize(axis);
    // A helper nearly parallel to the direction would make the cross product vanish. For a
    // direction of (1,0,0) the z axis is used instead.
    glm::vec3 other = std::abs(dir.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
    glm::vec3 x = glm::normalize(glm::cross(dir, other));
    // Already of unit length, since x and dir are unit vectors at right angles. This order keeps
    // the frame right-handed, so the matrix does not mirror a piece.
    glm::vec3 z = glm::cross(x, dir);
    return glm::mat4(glm::vec4(x * radius, 0), glm::vec4(axis, 0), glm::vec4(z * radius, 0), glm::vec4(a, 1));
}

// Holds a reference to the model and adds to it on each call, so the model has to outlive the Skin
// and several calls build up one mesh.
class Skin {
public:
    Skin(SkinnedModel& out) : out(out) {}

    // Builds pieces with `build` and binds them whole to `bone`.
    void rigid(int bone, const std::function<void(MeshBuilder&)>& build) {
        shared([bone](const glm::vec3&) { return std::vector<std::pair<int, float>>{{bone, 1.0f}}; }, build);
    }

    // Builds pieces and gives each vertex the bones `weigh` names for its position.
    void shared(const std::function<std::vector<std::pair<int, float>>(const glm::vec3&)>& weigh,
                const std::function<void(MeshBuilder&)>& build) {
        // Pieces are drawn into a mesh of their own first, because the weights can only be worked
        // out from finished vertex positions.
        MeshData mesh;
        MeshBuilder b(mesh);
        build(b);
        // Taken before any vertex is added. With 100 vertices already in the model, the new mesh's
        // index 3 becomes 103.
        auto base = static_cast<std::uint32_t>(out.vertices.size());
        for (const MeshVertex& v : mesh.vertices) {
            SkinnedVertex s;
            s.position = v.position;
            s.normal = v.normal;
            s.color = v.color;
            s.uv = v.uv;
            auto weights = weigh(v.position);
            s.weights = glm::vec4(0.0f);
            // A vertex has four bone slots, and entries past the fourth are dropped. Weights are
            // not normalized here, so a weighing rule has to return a sum of 1.
            for (std::size_t k = 0; k < weights.size() && k < 4; ++k) {
                s.joints[static_cast<int>(k)] = static_cast<float>(weights[k].first);
                s.weights[static_cast<int>(k)] = weights[k].second;
            }
            out.vertices.push_back(s);
        }
        for (std::uint32_t i : mesh.indices) out.indices.push_back(base + i);
    }

private:
    SkinnedModel& out;
};

void trunk(Skin& skin, const AnimalDescription& d, const Rig& r) {
    const glm::vec3 c = r.trunkCentre, radii = r.trunkRadii;
    const float half = d.bodyLength * 0.5f;
    auto weigh = [&](const glm::vec3& p) {
        // Runs from 0 at the rear end of the body to 1 at the front, with z measured from the
        // model's origin.
        float t = std::clamp((p.z / half + 1.0f) * 0.5f, 0.0f, 1.0f);
        // The hips fade out by t = 0.4 and the shoulders start at t = 0.6, so they never overlap
        // and the ribs' share never drops below 0. At t = 0.2 the hips and the ribs get 0.5 each;
        // at t = 0.5 the ribs carry it all.
        float hips = std::clamp(1.0f - t * 2.5f, 0.0f, 1.0f), shoulders = std::clamp(t * 2.5f - 1.5f, 0.0f, 1.0f);
        return std::vector<std::pair<int, float>>{
            {r.body, hips}, {r.chest, shoulders}, {r.ribs, 1.0f - hips - shoulders}};
    };
    glm::vec4 belly(d.belly, 1.0f);
    skin.shared(weigh, [&](MeshBuilder& b) {
        if (d.coat == "wool") {
            for (int i = 0; i < 7; ++i) {
                // Seven balls a quarter of the half length apart, centred from -0.75 to +0.75 of
                // it.
                float z = -half * 0.75f + static_cast<float>(i) * half * 0.25f;
                b.lumpyBall(MeshBuilder::at(c + glm::vec3(0, 0.02f, z),
                                            glm::vec3(radii.x * 1.05f, radii.y * 1.05f, radii.z * 0.38f)),
                            coat, static_cast<unsigned>(i + 3), 0.12f);
            }
        } else {
            b.ball(MeshBuilder::at(c, radii), coat, 10, 6);
        }
        // Lowered by 0.25 of the vertical radius and 0.75 of it tall, so its underside comes level
        // with the trunk's, and narrower so the coat shows at the sides.
        b.ball(MeshBuilder::at(c + glm::vec3(0, -radii.y * 0.25f, half * 0.35f),
                               glm::vec3(radii.x * 0.85f, radii.y * 0.75f, half * 0.5f)),
               belly, 7, 4);
        // Haunches and shoulders round the trunk where the legs meet it.
        for (std::size_t leg = 0; leg < 4; ++leg) {
            const LegShape& shape = r.front[leg] ? d.front : d.hind;
            float reach = r.front[leg] ? 0.16f : 0.22f;
            // Drawn as part of the trunk, so these take the trunk's weights and do not swing with
            // the leg bones.
            b.ball(MeshBuilder::at(r.restPosition(r.legs[leg].upper) + glm::vec3(0, d.bodyDepth * 0.1f, 0),
                                   glm::vec3(shape.radius * 2.0f, d.bodyDepth * 0.38f, d.bodyLength * reach)),
                   coat, 6, 4);
        }
        // A shaggy animal has the plain trunk ball as well, since only wool replaces it. This adds
        // a raised mass over the chest.
        if (d.coat == "shaggy")
            b.lumpyBall(MeshBuilder::at(r.restPosition(r.chest) + glm::vec3(0, d.bodyDepth * 0.3f, 0),
                                        glm::vec3(radii.x * 1.05f, radii.y * 0.8f, half * 0.45f)),
                        coat, 11, 0.1f);
    });
}

void neckAndHead(Skin& skin, const AnimalDescription& d, const Rig& r) {
    glm::vec3 neckAt = r.restPosition(r.neck), headAt = r.restPosition(r.head);
    const float h = d.headSize;
    skin.shared(
        [&](const glm::vec3& p) {
            // The vertex projected onto the line from neck to head: 0 at the neck bone, 1 at the
            // head bone. The two bones must not rest at the same point, or this divides by zero.
            float t = std::clamp(glm::dot(p - neckAt, headAt - neckAt) / glm::dot(headAt - neckAt, headAt - neckAt),
                                 0.0f, 1.0f);
            // The chest holds 0.4 of the neck's root and lets go by t = 0.4, which spreads the
            // bend. At t = 0.1 the chest has 0.3 and the neck 0.7.
            return std::vector<std::pair<int, float>>{{r.chest, std::max(0.0f, 0.4f - t)},
                                                      {r.neck, 1.0f - std::max(0.0f, 0.4f - t)}};
        },
        [&](MeshBuilder& b) {
            // Starts 0.3 of the neck's length behind the neck bone so that its end is sunk towards
            // the trunk. Vertices back there clamp to t = 0 and take the root's weights.
            b.cylinder(between(neckAt - (headAt - neckAt) * 0.3f, headAt, d.neckRadius * 1.3f), coat, 0.75f, 7);
        });
    // Bound whole to the head bone: skull, snout, eyes, ears and headwear keep their places
    // relative to each other in any pose.
    skin.rigid(r.head, [&](MeshBuilder& b) {
        b.ball(MeshBuilder::at(headAt, glm::vec3(h * 0.42f, h * 0.4f, h * 0.5f)), coat, 8, 5);
        glm::vec3 snoutBase = headAt + glm::vec3(0, -h * 0.02f, h * 0.3f);
        glm::vec3 tip = snoutBase + glm::vec3(0, -h * 0.08f, d.snout);
        // A flat snout is wider, does not taper and is closed by a thin disc; the other kinds
        // narrow towards a small dark nose.
        float snoutRadius = d.snoutKind == "flat" ? h * 0.22f : h * 0.17f;
        b.cylinder(between(snoutBase, tip, snoutRadius), coat, d.snoutKind == "flat" ? 1.0f : 0.6f, 6);
        if (d.snoutKind == "flat")
            b.ball(MeshBuilder::at(tip, glm::vec3(snoutRadius * 0.95f, snoutRadius * 0.85f, 0.015f)),
                   glm::vec4(1.15f, 1.0f, 1.0f, 1.0f), 8, 4);
        else
            b.ball(MeshBuilder::at(tip + glm::vec3(0, snoutRadius * 0.3f, 0), glm::vec3(h * 0.07f)), dark, 4, 3);
        // Each pass makes one side. The sign flips both the x offset and the z rotation, which
        // mirrors the piece.
        for (float side : {-1.0f, 1.0f}) {
            b.ball(MeshBuilder::at(headAt + glm::vec3(side * h * 0.27f, h * 0.1f, h * 0.33f), glm::vec3(h * 0.065f)),
                   dark, 4, 3);
            glm::vec3 ear = headAt + glm::vec3(side * h * 0.24f, h * 0.3f, -h * 0.12f);
            // The last branch takes whatever the first three do not, which is "floppy" among the
            // kinds the reader allows. A new kind needs its own branch or it will be drawn as
            // floppy.
            if (d.ears == "pointed")
                b.cylinder(MeshBuilder::at(ear, {h * 0.13f, h * 0.42f, h * 0.07f}, {0, 0, side * -14}), coat, 0.0f, 4);
            else if (d.ears == "long")
                b.cylinder(MeshBuilder::at(ear, {h * 0.12f, h * 1.35f, h * 0.05f}, {-12, 0, side * -8}), coat, 0.4f, 5);
            else if (d.ears == "round")
                b.ball(MeshBuilder::at(ear + glm::vec3(0, h * 0.04f, 0), {h * 0.13f, h * 0.13f, h * 0.06f}), coat, 6,
                       4);
            else
                b.cylinder(MeshBuilder::at(ear, {h * 0.1f, h * 0.45f, h * 0.05f}, {0, 0, side * -75}), coat, 0.3f, 5);
            glm::vec3 base = headAt + glm::vec3(side * h * 0.22f, h * 0.32f, -h * 0.02f);
            // There is no final branch here, so "none" adds nothing.
            if (d.headwear == "antlers") {
                b.cylinder(MeshBuilder::at(base, {0.02f, h * 1.6f, 0.02f}, {-15, 0, side * -25}), horn, 0.6f, 5);
                // The branches start at fixed offsets from the base, not at points computed along
                // the main beam. Changing the beam's length or lean means moving them too. Lengths
                // scale with the head, while the thicknesses are fixed.
                b.cylinder(MeshBuilder::at(base + glm::vec3(side * h * 0.4f, h * 0.9f, 0), {0.015f, h * 0.8f, 0.015f},
                                           {25, 0, side * -55}),
                           horn, 0.5f, 5);
                b.cylinder(MeshBuilder::at(base + glm::vec3(side * h * 0.2f, h * 0.5f, 0), {0.015f, h * 0.7f, 0.015f},
                                           {40, 0, side * 10}),
                           horn, 0.5f, 5);
            } else if (d.headwear == "palms") {
                b.cylinder(MeshBuilder::at(base, {0.04f, h * 0.5f, 0.04f}, {0, 0, side * -70}), horn, 0.8f, 5);
                b.box(MeshBuilder::at(base + glm::vec3(side * h * 0.9f, h * 0.45f, 0), {h * 1.2f, h * 0.7f, 0.05f},
                                      {0, 0, side * -20}),
                      horn);
            } else if (d.headwear == "curvedHorns") {
                b.cylinder(MeshBuilder::at(base, {0.035f, h * 1.1f, 0.035f}, {-40, 0, side * -8}), horn, 0.4f, 5);
                b.cylinder(MeshBuilder::at(base + glm::vec3(0, h * 0.85f, -h * 0.7f), {0.025f, h * 0.9f, 0.025f},
                                           {-110, 0, side * -8}),
                           horn, 0.2f, 5);
            } else if (d.headwear == "curledHorns") {
                b.lumpyBall(MeshBuilder::at(base + glm::vec3(side * h * 0.2f, -h * 0.2f, -h * 0.1f),
                                            glm::vec3(h * 0.26f, h * 0.3f, h * 0.3f)),
                            horn, side > 0 ? 5u : 9u, 0.1f);
            }
        }
    });
    // The jaw has a bone of its own, so it can open without moving the head's pieces.
    skin.rigid(r.jaw, [&](MeshBuilder& b) {
        glm::vec3 hinge = r.restPosition(r.jaw);
        // Placed from the head, a little below the snout's tip and short of it. With a head of
        // 0.24 and a snout of 0.18 it reaches 0.072 + 0.1656 = 0.2376 forward, against 0.252 for
        // the snout.
        glm::vec3 tip = headAt + glm::vec3(0, -h * 0.2f, h * 0.3f + d.snout * 0.92f);
        b.cylinder(between(hinge, tip, h * 0.13f), coat, 0.55f, 6);
        b.box(MeshBuilder::at((hinge + tip) * 0.5f + glm::vec3(0, h * 0.06f, 0),
                              glm::vec3(h * 0.16f, 0.01f, glm::length(tip - hinge) * 0.8f)),
              mouth);
    });
}

void tail(Skin& skin, const AnimalDescription& d, const Rig& r) {
    for (std::size_t i = 0; i < 3; ++i) {
        int bone = r.tail[i];
        glm::vec3 from = r.restPosition(bone);
        // The last bone has no next one to point at, so the step from the bone before is repeated.
        // With bones at z -0.5, -0.6 and -0.7, the last piece ends at -0.8.
        glm::vec3 to = i < 2 ? r.restPosition(r.tail[i + 1]) : from + (from - r.restPosition(r.tail[1]));
        float fi = static_cast<float>(i);
        skin.rigid(bone, [&](MeshBuilder& b) {
            if (d.tail == "bushy") {
                // Slim at the root, fullest in the middle, then the plain radius at the tip.
                float radius = d.tailRadius * (i == 1 ? 1.25f : i == 0 ? 0.8f : 1.0f);
                glm::vec3 mid = (from + to) * 0.5f;
                // The ball reaches 0.62 of the segment either way from its middle, 0.12 past each
                // end, so neighbours overlap when the tail bends. The white tip depends on the
                // animal's name being exactly "fox".
                b.ball(between(mid, mid + (to - from) * 0.62f, radius), i == 2 && d.name == "fox" ? white : coat, 6, 4);
            } else if (d.tail == "puff") {
                // A puff is one ball on the first bone; the other two bones get no geometry.
                if (i == 0) b.ball(MeshBuilder::at(from, glm::vec3(d.tailRadius * 1.6f)), white, 6, 4);
            } else if (d.tail == "curl") {
                // Three balls shrinking to 1.0, 0.8 and 0.6 of the radius, one on each bone.
                b.ball(MeshBuilder::at(from, glm::vec3(d.tailRadius * (1.0f - fi * 0.2f))), coat, 5, 4);
            } else {
                b.cylinder(between(from, to, d.tailRadius * (1.0f - fi * 0.3f)), coat, 0.7f, 5);
            }
        });
    }
}

// The description has no field for hooves, so they follow from any headwear or a flat snout. An
// animal with neither gets paws.
bool hooved(const AnimalDescription& d) { return d.headwear != "none" || d.snoutKind == "flat"; }

void legs(Skin& skin, const AnimalDescription& d, const Rig& r) {
    for (std::size_t leg = 0; leg < 4; ++leg) {
        const LegChain& c = r.legs[leg];
        const LegShape& shape = r.front[leg] ? d.front : d.hind;
        glm::vec3 hip = r.restPosition(c.upper), knee = r.restPosition(c.lower), ankle = r.restPosition(c.foot),
                  toe = r.restPosition(c.toe);
        float rad = shape.radius;
        skin.rigid(c.upper, [&](MeshBuilder& b) {
            // Begins above the hip joint so that the top of the leg stays buried in the haunch or
            // shoulder as it swings.
            b.cylinder(between(hip + glm::vec3(0, rad * 0.8f, 0), knee, rad * 1.7f), coat, 0.6f, 6);
        });
        skin.rigid(c.lower, [&](MeshBuilder& b) {
            // The ball covers the joint, where the rigid upper and lower pieces would otherwise
            // show a gap when the knee bends. The ankle has one for the same reason.
            b.ball(MeshBuilder::at(knee, glm::vec3(rad * 1.05f)), coat, 5, 3);
            b.cylinder(between(knee, ankle, rad * 0.95f), coat, 0.75f, 5);
        });
        // The hoof or paw is bound to the foot bone too; the toe bone only supplies a position
        // here.
        skin.rigid(c.foot, [&](MeshBuilder& b) {
            b.ball(MeshBuilder::at(ankle, glm::vec3(rad * 0.75f)), coat, 5, 3);
            b.cylinder(between(ankle, toe + glm::vec3(0, rad * 0.4f, 0), rad * 0.7f), coat, 0.9f, 5);
            if (hooved(d))
                b.cylinder(
                    MeshBuilder::at(toe + glm::vec3(0, 0, rad * 0.1f), glm::vec3(rad * 0.8f, rad * 0.9f, rad * 0.9f)),
                    hoof, 0.8f, 6);
            else
                b.ball(MeshBuilder::at(toe + glm::vec3(0, rad * 0.45f, rad * 0.35f),
                                       glm::vec3(rad * 0.85f, rad * 0.45f, rad * 1.2f)),
                       coat, 5, 3);
        });
    }
}

// Shares the corners that pieces' faces have in common (same place, colour and bones), so a
// vertex is skinned once for all its faces; the normal becomes the average of those faces', which
// the renderer may use or replace by the face's own for the flat, low-poly look.
void weld(SkinnedModel& m) {
    // Maps a grid cell 0.0001 wide to the kept vertices in it, so a corner is compared with a few
    // candidates and not with the whole mesh.
    std::map<std::array<long long, 3>, std::vector<std::uint32_t>> near;
    std::vector<SkinnedVertex> shared;
    std::vector<std::uint32_t> remap(m.vertices.size());
    auto same = [](const SkinnedVertex& a, const SkinnedVertex& b) {
        // Bones and weights have to match as well as place: merging corners that follow different
        // bones would tie pieces together that must move apart. Texture coordinates are not
        // compared, so the first corner's are kept.
        return glm::length(a.position - b.position) < 1e-5f && a.color == b.color && a.joints == b.joints &&
               glm::length(a.weights - b.weights) < 1e-4f;
    };
    for (std::size_t i = 0; i < m.vertices.size(); ++i) {
        const SkinnedVertex& v = m.vertices[i];
        std::array<long long, 3> cell{std::llround(v.position.x * 1e4), std::llround(v.position.y * 1e4),
                                      std::llround(v.position.z * 1e4)};
        auto& candidates = near[cell];
        auto found =
            std::find_if(candidates.begin(), candidates.end(), [&](std::uint32_t j) { return same(shared[j], v); });
        if (found != candidates.end()) {
            remap[i] = *found;
            continue;
        }
        remap[i] = static_cast<std::uint32_t>(shared.size());
        candidates.push_back(remap[i]);
        shared.push_back(v);
        // Cleared because the face normals are summed into it below, and the builder's own normal
        // must not count.
        shared.back().normal = glm::vec3(0.0f);
    }
    // Has to come before the loop over the triangles, which looks its corners up in the shared
    // list.
    for (std::uint32_t& index : m.indices) index = remap[index];
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        SkinnedVertex &a = shared[m.indices[t]], &b = shared[m.indices[t + 1]], &c = shared[m.indices[t + 2]];
        // Left at its full length, which is twice the triangle's area, so large faces pull the
        // shared normal more than small ones.
        glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        a.normal += face, b.normal += face, c.normal += face;
    }
    // The sum is zero when a corner has only triangles without area or when its faces cancel out.
    // Normalizing that would give NaN, so such a corner points up.
    for (SkinnedVertex& v : shared)
        v.normal = glm::length(v.normal) > 0.0f ? glm::normalize(v.normal) : glm::vec3(0, 1, 0);
    m.vertices = std::move(shared);
}

}  // namespace

// The rig has to belong to the same description, as the parts take sizes from one and positions
// from the other. The parts only append, so their order is free among themselves, but weld has to
// follow them all to join corners across pieces.
void BodyMaker::make(const AnimalDescription& d, const Rig& rig, SkinnedModel& out) {
    Skin skin(out);
    trunk(skin, d, rig);
    neckAndHead(skin, d, rig);
    tail(skin, d, rig);
    legs(skin, d, rig);
    weld(out);
    out.defaultColor = d.color;
}

}  // namespace fen::tools
