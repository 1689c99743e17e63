/*
 * Turns the target's motion and the pointer axes into one camera pose per late update. The wanted
 * place comes from the eased focus and the orbit angles; clearOfGround shortens the way to it, and
 * its result is the end point for clearOfSolids, both starting from the same point above the
 * focus. Focus, angles and reach carry over between frames.
 */
#include "platform/animal/FreeLookCameraRig.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/physics/Ground.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Time.h"

namespace fen {

void FreeLookCameraRig::SetTarget(GameObject* newTarget) {
    target = newTarget;
    focused = false;
    // A negative reach makes the next cast set it outright instead of easing out from the old
    // target's value.
    reach = -1.0f;
}

void FreeLookCameraRig::lateUpdate() {
    if (!target) return;
    const Transform& followed = target->transform();
    if (!focused) {
        focus = followed.position();
        orbitYaw = followed.eulerAngles().y;
        focused = true;
    } else {
        // Exponential easing does not depend on the frame rate: at followSpeed 10, a step of 1/60
        // s closes about 0.15 of the gap, and two such steps close as much as one of 1/30 s.
        float share = followSpeed > 0.0f ? 1.0f - std::exp(-followSpeed * Time::deltaTime()) : 1.0f;
        focus += (followed.position() - focus) * share;
        orbitYaw += Input::getAxis("Mouse X") * turnSpeed;
        // std::clamp needs minPitch to be no greater than maxPitch.
        orbitPitch = std::clamp(orbitPitch - Input::getAxis("Mouse Y") * turnSpeed, minPitch, maxPitch);
    }
    glm::quat orbit = Transform::fromEuler({orbitPitch, orbitYaw, 0.0f});
    glm::vec3 wanted = focus + orbit * glm::vec3(0.0f, height, -distance);
    // Seen from over the target's back, so that the ground it stands on does not count as a rise.
    glm::vec3 back = focus + glm::vec3(0.0f, groundClearance + 0.5f, 0.0f);
    transform().setPosition(clearOfSolids(back, clearOfGround(back, wanted)));
    transform().lookAt(focus);
}

glm::vec3 FreeLookCameraRig::clearOfGround(const glm::vec3& from, const glm::vec3& to) const {
    constexpr int samples = 24;
    glm::vec3 reached = from;
    for (int i = 1; i <= samples; ++i) {
        glm::vec3 p = glm::mix(from, to, static_cast<float>(i) / samples);
        // Later samples may be clear again, but they lie beyond the rise.
        if (p.y < Ground::heightAt(p.x, p.z) + groundClearance) break;
        reached = p;
    }
    // Matters when the first sample already fails, because `from` itself was not tested.
    reached.y = std::max(reached.y, Ground::heightAt(reached.x, reached.z) + groundClearance);
    return reached;
}

glm::vec3 FreeLookCameraRig::clearOfSolids(const glm::vec3& from, const glm::vec3& to) {
    glm::vec3 way = to - from;
    float length = glm::length(way);
    PhysicsWorld* world = PhysicsWorld::current();
    if (!world || length < 1e-4f) return to;
    glm::vec3 direction = way / length;
    std::optional<CastHit> hit = world->sphereCast(from, direction, solidClearance, length);
    float free = hit ? hit->distance : length;
    // With returnSpeed 4 and 1/60 s, a hit at 1.5 cuts a reach of 4 to 1.5 at once; once free to 4
    // again, the next frame gives about 1.66.
    if (reach < 0.0f || free <= reach) {
        reach = free;
    } else {
        float share = returnSpeed > 0.0f ? 1.0f - std::exp(-returnSpeed * Time::deltaTime()) : 1.0f;
        reach += (free - reach) * share;
    }
    return from + direction * std::min(reach, length);
}

void FreeLookCameraRig::reflect(Reflection<FreeLookCameraRig>& r) {
    r.field("target", &FreeLookCameraRig::target)
        .field("followSpeed", &FreeLookCameraRig::followSpeed)
        .field("turnSpeed", &FreeLookCameraRig::turnSpeed)
        .field("distance", &FreeLookCameraRig::distance)
        .field("height", &FreeLookCameraRig::height)
        .field("minPitch", &FreeLookCameraRig::minPitch)
        .field("maxPitch", &FreeLookCameraRig::maxPitch)
        .field("groundClearance", &FreeLookCameraRig::groundClearance)
        .field("solidClearance", &FreeLookCameraRig::solidClearance)
        .field("returnSpeed", &FreeLookCameraRig::returnSpeed)
        .method("SetTarget", &FreeLookCameraRig::SetTarget);
}

}  // namespace fen
