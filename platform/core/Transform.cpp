/*
 * Works out world placement from local values on demand. A setter stores its value and marks the
 * transform and its descendants stale; the next world read calls refresh(), which asks the parent
 * first and so brings the chain above up to date. World setters convert into the parent's space
 * and then use the local setters.
 */
#include "platform/core/Transform.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace fen {

namespace {

// fmod keeps the sign, so -90 stays -90 and then becomes 270. A tiny negative angle lands at about
// 360 and is snapped to 0, which keeps the result below 360.
float wrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    if (wrapped >= 360.0f - 1e-4f) wrapped = 0.0f;
    return wrapped;
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* up = owner.parent();
    return up ? &up->transform() : nullptr;
}

void Transform::setLocalPosition(const glm::vec3& position) {
    localPos = position;
    placementChanged();
}

void Transform::setLocalRotation(const glm::quat& rotation) {
    localRot = rotation;
    placementChanged();
}

void Transform::setLocalScale(const glm::vec3& scale) {
    localScl = scale;
    placementChanged();
}

void Transform::placementChanged() {
    // Already reported and not read since, so neither the version nor the watcher's list moves
    // again. A watcher must therefore read the placement after taking a key, or later moves go
    // unreported.
    if (stale) return;
    stale = true;
    ++version;
    if (movedList) movedList->push_back(watchKey);
    for (std::size_t i = 0; i < owner.childCount(); ++i) owner.child(i)->transform().placementChanged();
}

// The local matrix is put together column by column (the rotation's axes scaled, then the place)
// rather than as a product of three 4x4 matrices: every moving object pays this once a frame.
void Transform::refresh() const {
    glm::mat3 turn = glm::mat3_cast(localRot);
    glm::mat4 local(glm::vec4(turn[0] * localScl.x, 0.0f), glm::vec4(turn[1] * localScl.y, 0.0f),
                    glm::vec4(turn[2] * localScl.z, 0.0f), glm::vec4(localPos, 1.0f));
    if (const Transform* up = parent()) {
        const World& above = up->world();
        // Scales multiply axis by axis without regard to rotation, so under a turned parent with
        // uneven scale only the matrix holds the exact placement.
        kept = {above.rotation * localRot, above.scale * localScl, above.matrix * local};
    } else {
        kept = {localRot, localScl, local};
    }
    // The parent is up to date by now, so the rule that a stale transform has only stale
    // descendants still holds.
    stale = false;
}

void Transform::setPosition(const glm::vec3& world) {
    const Transform* up = parent();
    setLocalPosition(up ? up->inverseTransformPoint(world) : world);
}

void Transform::setRotation(const glm::quat& world) {
    const Transform* up = parent();
    // From world = parent * local follows local = inverse(parent) * world. Normalising keeps
    // rounding errors from building up.
    setLocalRotation(up ? glm::normalize(glm::inverse(up->rotation()) * world) : world);
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(localToWorld()) * glm::vec4(world, 1.0f));
}

void Transform::lookAt(const glm::vec3& target) {
    glm::vec3 to = target - position();
    float flat = std::sqrt(to.x * to.x + to.z * to.z);
    // A target at the object's own position gives no direction, so the rotation stays.
    if (flat < 1e-6f && std::fabs(to.y) < 1e-6f) return;
    float yaw = glm::degrees(std::atan2(to.x, to.z));
    // Negative pitch looks up: a target one unit ahead and one above gives atan2(-1, 1), or -45
    // degrees.
    float pitch = glm::degrees(std::atan2(-to.y, flat));
    setRotation(fromEuler({pitch, yaw, 0.0f}));
}

glm::quat Transform::fromEuler(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat yaw = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat pitch = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat roll = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return yaw * pitch * roll;
}

glm::vec3 Transform::toEuler(const glm::quat& rotation) {
    // With R = Ry * Rx * Rz: R[1][2] = -sin x, R[0][2] / R[2][2] give y, R[1][0] / R[1][1] give z
    // (row, column); glm matrices are indexed [column][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the value just past 1, where asin would return NaN.
    float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, yaw and roll turn about the same axis and only their sum or
        // difference is left, so yaw takes it all: pitch 90, yaw 30, roll 10 comes back as 90, 20,
        // 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

}  // namespace fen
