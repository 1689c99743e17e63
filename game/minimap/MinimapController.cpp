/*
 * Places its own object over the target late in each frame, once the target has moved.
 */
#include "game/minimap/MinimapController.h"

namespace fen {

void MinimapController::Follow(GameObject* newTarget) { target = newTarget; }

void MinimapController::setTarget(Transform& newTarget) { target = &newTarget.gameObject(); }

// Tilt and roll are read once, because lateUpdate rewrites all three angles. Reading them back
// every frame would be unreliable for a camera looking straight down, where Euler angles are
// ambiguous.
void MinimapController::awake() {
    glm::vec3 angles = transform().eulerAngles();
    tilt = angles.x;
    roll = angles.z;
}

void MinimapController::lateUpdate() {
    if (!target) return;
    const Transform& followed = target->transform();
    glm::vec3 below = followed.position();
    transform().setPosition({below.x, below.y + height, below.z});
    if (rotateWithTarget) transform().setEulerAngles({tilt, followed.eulerAngles().y, roll});
}

void MinimapController::reflect(Reflection<MinimapController>& r) {
    r.field("target", &MinimapController::target)
        .field("height", &MinimapController::height)
        .field("rotateWithTarget", &MinimapController::rotateWithTarget)
        .field("frame", &MinimapController::frame)
        .method("Follow", &MinimapController::Follow);
}

}  // namespace fen
