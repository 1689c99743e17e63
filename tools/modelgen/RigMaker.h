#pragma once
// RigMaker: the skeleton of a four-legged animal from its description. Every animal has the same
// bones, so the same clip maker and the same runtime serve all of them: root (on the ground), body
// (at the hips), chest (at the shoulders), ribs (breathing), neck, head, jaw, tail.1..3, and per
// leg (hindL, frontL, hindR, frontR) upper, lower, foot and toe (the point on the ground). Rest
// rotations are none, so a leg joint's turn about X is its bend.

#include <array>
#include <string>

#include "platform/anim/LegIk.h"
#include "platform/anim/Skeleton.h"
#include "tools/modelgen/AnimalDescription.h"

namespace fen::tools {

struct Rig {
    Skeleton skeleton;
    // In the order the gaits list their phases: left hind, left front, right hind, right front.
    std::array<LegChain, 4> legs;
    std::array<bool, 4> front{false, true, false, true};
    float hipHeight = 0.0f, shoulderHeight = 0.0f;
    // Height of the middle of the trunk above the ground and the trunk's extent.
    glm::vec3 trunkCentre{0.0f};
    glm::vec3 trunkRadii{0.0f};
    int root = 0, body = 0, chest = 0, ribs = 0, neck = 0, head = 0, jaw = 0;
    std::array<int, 3> tail{};

    // The rest position of a bone in the model (the root at the origin).
    glm::vec3 restPosition(int bone) const;
};

class RigMaker {
public:
    static Rig make(const AnimalDescription& d);
    static const std::array<const char*, 4> legNames;
};

}  // namespace fen::tools
