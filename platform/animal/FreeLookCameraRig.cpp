#include "platform/animal/FreeLookCameraRig.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/runtime/Time.h"

namespace fen {

void FreeLookCameraRig::SetTarget(GameObject* newTarget) {
    target = newTarget;
    focused = false;
}

void FreeLookCameraRig::lateUpdate() {
    if (!target) return;
    const Transform& followed = target->transform();
    if (!focused) {
        focus = followed.position();
        orbitYaw = followed.eulerAngles().y;
        focused = true;
    } else {
        float share = followSpeed > 0.0f ? 1.0f - std::exp(-followSpeed * Time::deltaTime()) : 1.0f;
        focus += (followed.position() - focus) * share;
        orbitYaw += Input::getAxis("Mouse X") * turnSpeed;
        orbitPitch = std::clamp(orbitPitch - Input::getAxis("Mouse Y") * turnSpeed, minPitch, maxPitch);
    }
    glm::quat orbit = Transform::fromEuler({orbitPitch, orbitYaw, 0.0f});
    transform().setPosition(focus + orbit * glm::vec3(0.0f, height, -distance));
    transform().lookAt(focus);
}

void FreeLookCameraRig::reflect(Reflection<FreeLookCameraRig>& r) {
    r.field("target", &FreeLookCameraRig::target)
        .field("followSpeed", &FreeLookCameraRig::followSpeed)
        .field("turnSpeed", &FreeLookCameraRig::turnSpeed)
        .field("distance", &FreeLookCameraRig::distance)
        .field("height", &FreeLookCameraRig::height)
        .field("minPitch", &FreeLookCameraRig::minPitch)
        .field("maxPitch", &FreeLookCameraRig::maxPitch)
        .method("SetTarget", &FreeLookCameraRig::SetTarget);
}

}  // namespace fen
