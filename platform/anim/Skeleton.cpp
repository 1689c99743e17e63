/*
 * Turns local bone placements into model matrices and mixes poses. The matrix code rests on one
 * rule, each parent before its children in bones, and needs a pose with at least as many entries
 * as bones.
 */
#include "platform/anim/Skeleton.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace fen {

glm::mat4 BonePose::matrix() const {
    return glm::scale(glm::translate(glm::mat4(1.0f), translation) * glm::mat4_cast(rotation), scale);
}

int Skeleton::find(std::string_view name) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

LocalPose Skeleton::restPose() const {
    LocalPose pose;
    pose.reserve(bones.size());
    for (const Bone& b : bones) pose.push_back(b.rest);
    return pose;
}

void Skeleton::modelMatrices(const LocalPose& pose, std::vector<glm::mat4>& out) const {
    out.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        glm::mat4 local = pose[i].matrix();
        int parent = bones[i].parent;
        // The parent's matrix is read back from out, so a child stored before its parent would use
        // one not yet computed for this pose.
        out[i] = parent >= 0 ? out[static_cast<std::size_t>(parent)] * local : local;
    }
}

void Skeleton::bindToRest() {
    std::vector<glm::mat4> rest;
    modelMatrices(restPose(), rest);
    for (std::size_t i = 0; i < bones.size(); ++i) bones[i].inverseBind = glm::inverse(rest[i]);
}

float bendDegrees(const glm::quat& rotation) {
    // q and -q are the same turn; without the flip, x -0.866 and w -0.5 would give -240 degrees
    // instead of 120.
    glm::quat q = rotation.w < 0.0f ? -rotation : rotation;
    return glm::degrees(2.0f * std::atan2(q.x, q.w));
}

void blendPose(LocalPose& into, const LocalPose& other, float weight) {
    if (weight <= 0.0f) return;
    for (std::size_t i = 0; i < into.size() && i < other.size(); ++i) {
        BonePose& a = into[i];
        const BonePose& b = other[i];
        a.translation = glm::mix(a.translation, b.translation, weight);
        a.scale = glm::mix(a.scale, b.scale, weight);
        // Equal turns stored with opposite signs would otherwise cancel out at weight 0.5.
        glm::quat to = glm::dot(a.rotation, b.rotation) < 0.0f ? -b.rotation : b.rotation;
        a.rotation = glm::normalize(a.rotation * (1.0f - weight) + to * weight);
    }
}

}  // namespace fen
