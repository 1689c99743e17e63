#include "game/environment/CameraMove.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/runtime/Time.h"

namespace fen {

void CameraMove::update() {
    X += Input::getAxis("Mouse X") * rSpeed;
    Y += Input::getAxis("Mouse Y") * rSpeed;
    Transform& t = transform();
    // Yaw about the world's up, then pitch about the left axis, so a positive Y looks up.
    t.setLocalRotation(glm::angleAxis(glm::radians(X), glm::vec3(0.0f, 1.0f, 0.0f)) *
                       glm::angleAxis(glm::radians(Y), glm::vec3(-1.0f, 0.0f, 0.0f)));
    float step = mSpeed * Time::deltaTime();
    t.setPosition(t.position() + t.forward() * step * Input::getAxis("Vertical"));
    t.setPosition(t.position() + t.right() * step * Input::getAxis("Horizontal"));
}

void CameraMove::reflect(Reflection<CameraMove>& r) {
    r.field("rSpeed", &CameraMove::rSpeed)
        .field("mSpeed", &CameraMove::mSpeed)
        .field("X", &CameraMove::X)
        .field("Y", &CameraMove::Y);
}

}  // namespace fen

using fen::CameraMove;
FEN_REGISTER_COMPONENT(CameraMove)
