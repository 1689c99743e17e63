#include "tools/modelgen/RigMaker.h"

#include <cmath>

namespace fen::tools {

namespace {

// Rest directions of the segments in the leg's plane, degrees in (z, y): −90 is straight down.
// A hind leg's thigh runs forward to the stifle, its shin back to the hock, its foot down; a front
// leg's upper arm runs back to the elbow, the forearm a little forward, the foot down.
constexpr float hindAngles[3] = {-52.0f, -128.0f, -95.0f};
constexpr float frontAngles[3] = {-120.0f, -65.0f, -92.0f};

// Bend limits (degrees about X) of upper, lower and foot. A hind leg's stifle flexes positive (the
// shin turning back under the body), a front leg's elbow negative (the forearm folding forward);
// neither straightens past its line; feet fold under in swing.
constexpr BendLimit hindLimits[3] = {{-75.0f, 65.0f}, {-40.0f, 100.0f}, {-95.0f, 70.0f}};
constexpr BendLimit frontLimits[3] = {{-70.0f, 75.0f}, {-110.0f, 50.0f}, {-45.0f, 135.0f}};

glm::vec3 segment(float length, float degrees) {
    float r = glm::radians(degrees);
    return length * glm::vec3(0.0f, std::sin(r), std::cos(r));
}

int add(Skeleton& s, const std::string& name, int parent, glm::vec3 offset, const BendLimit* limit = nullptr) {
    Bone b;
    b.name = name;
    b.parent = parent;
    b.rest.translation = offset;
    if (limit) b.bend = *limit;
    s.bones.push_back(b);
    return static_cast<int>(s.bones.size() - 1);
}

float dropOf(const LegShape& leg, const float* angles) {
    return -(segment(leg.upper, angles[0]).y + segment(leg.lower, angles[1]).y + segment(leg.foot, angles[2]).y);
}

}  // namespace

const std::array<const char*, 4> RigMaker::legNames{"hindL", "frontL", "hindR", "frontR"};

glm::vec3 Rig::restPosition(int bone) const {
    glm::vec3 p(0.0f);
    for (int b = bone; b >= 0; b = skeleton.bones[static_cast<std::size_t>(b)].parent)
        p += skeleton.bones[static_cast<std::size_t>(b)].rest.translation;
    return p;
}

Rig RigMaker::make(const AnimalDescription& d) {
    Rig rig;
    Skeleton& s = rig.skeleton;
    rig.hipHeight = dropOf(d.hind, hindAngles);
    rig.shoulderHeight = dropOf(d.front, frontAngles);
    const float hipZ = -0.34f * d.bodyLength, shoulderZ = 0.32f * d.bodyLength;
    const float trunkY = (rig.hipHeight + rig.shoulderHeight) * 0.5f + d.bodyDepth * 0.12f;
    rig.trunkCentre = glm::vec3(0.0f, trunkY, 0.0f);
    rig.trunkRadii = glm::vec3(d.bodyWidth, d.bodyDepth, d.bodyLength) * 0.5f;

    rig.root = add(s, "root", -1, glm::vec3(0.0f));
    glm::vec3 bodyAt(0.0f, rig.hipHeight, hipZ);
    rig.body = add(s, "body", rig.root, bodyAt);
    glm::vec3 chestAt(0.0f, rig.shoulderHeight, shoulderZ);
    rig.chest = add(s, "chest", rig.body, chestAt - bodyAt);
    rig.ribs = add(s, "ribs", rig.body, rig.trunkCentre - bodyAt);
    glm::vec3 neckAt(0.0f, trunkY + d.bodyDepth * 0.22f, d.bodyLength * 0.4f);
    rig.neck = add(s, "neck", rig.chest, neckAt - chestAt);
    glm::vec3 headAt = neckAt + segment(d.neckLength, d.neckRise);
    rig.head = add(s, "head", rig.neck, headAt - neckAt);
    rig.jaw = add(s, "jaw", rig.head, glm::vec3(0.0f, -d.headSize * 0.22f, d.headSize * 0.12f));
    glm::vec3 tailAt(0.0f, trunkY + d.bodyDepth * 0.2f, -d.bodyLength * 0.5f);
    int parent = rig.body;
    glm::vec3 from = bodyAt;
    for (int i = 0; i < 3; ++i) {
        rig.tail[static_cast<std::size_t>(i)] = add(s, "tail." + std::to_string(i + 1), parent, tailAt - from);
        parent = rig.tail[static_cast<std::size_t>(i)];
        from = tailAt;
        tailAt += segment(d.tailLength / 3.0f, -180.0f + d.tailDroop * (0.7f + 0.3f * static_cast<float>(i)));
    }
    for (std::size_t leg = 0; leg < 4; ++leg) {
        bool front = rig.front[leg];
        float side = leg < 2 ? -1.0f : 1.0f;
        const LegShape& shape = front ? d.front : d.hind;
        const float* angles = front ? frontAngles : hindAngles;
        const BendLimit* limits = front ? frontLimits : hindLimits;
        std::string name = legNames[leg];
        int owner = front ? rig.chest : rig.body;
        float x = side * d.bodyWidth * (front ? 0.32f : 0.36f);
        int upper = add(s, name + ".upper", owner, glm::vec3(x, 0.0f, 0.0f), &limits[0]);
        int lower = add(s, name + ".lower", upper, segment(shape.upper, angles[0]), &limits[1]);
        int foot = add(s, name + ".foot", lower, segment(shape.lower, angles[1]), &limits[2]);
        add(s, name + ".toe", foot, segment(shape.foot, angles[2]));
        rig.legs[leg] = LegChain::find(s, name, !front);
    }
    s.bindToRest();
    return rig;
}

}  // namespace fen::tools
