#include "game/environment/CameraMove.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/runtime/Time.h"

namespace fen {

void CameraMove::update() {
    X += Input::getAxis("Mouse X") * rSpeed;
    Y += Input::getAxis("Mouse Y") * rSpeed;
    applyAngles();
    Transform& t = transform();
    float seconds = Time::timeScale() == 0.0f ? Time::unscaledDeltaTime() : Time::deltaTime();
    float step = mSpeed * seconds;
    // The pad's left stick flies it too: the on-screen joystick it would drag is hidden here.
    glm::vec2 stick = Gamepad::leftStickDeflection();
    float ahead = std::clamp(Input::getAxis("Vertical") + stick.y, -1.0f, 1.0f);
    float aside = std::clamp(Input::getAxis("Horizontal") + stick.x, -1.0f, 1.0f);
    t.setPosition(t.position() + t.forward() * step * ahead);
    t.setPosition(t.position() + t.right() * step * aside);
}

void CameraMove::lookFrom(const Transform& view) {
    glm::vec3 forward = view.forward();
    X = glm::degrees(std::atan2(forward.x, forward.z));
    Y = glm::degrees(std::asin(std::clamp(forward.y, -1.0f, 1.0f)));
    transform().setPosition(view.position());
    applyAngles();
}

// Yaw about the world's up, then pitch about the left axis, so a positive Y looks up.
void CameraMove::applyAngles() {
    transform().setLocalRotation(glm::angleAxis(glm::radians(X), glm::vec3(0.0f, 1.0f, 0.0f)) *
                                 glm::angleAxis(glm::radians(Y), glm::vec3(-1.0f, 0.0f, 0.0f)));
}

void CameraMove::reflect(Reflection<CameraMove>& r) {
    r.field("rSpeed", &CameraMove::rSpeed)
        .field("mSpeed", &CameraMove::mSpeed)
        .field("X", &CameraMove::X)
        .field("Y", &CameraMove::Y);
}

}  // namespace fen
