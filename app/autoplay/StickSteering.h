#pragma once
// StickSteering: the stick position that sends the player's animal along a world direction. The
// game reads the stick relative to the gameplay camera (vertical along the camera's forward,
// horizontal along its right), so the autoplayer solves for the stick that lands on the wanted
// heading, as a player does by looking at the screen.

#include <glm/glm.hpp>

namespace fen {

class Transform;

class StickSteering {
public:
    // Stick values (x horizontal, y vertical) of length `strength` (0..1) whose camera-relative
    // movement points along `direction` on the ground; world axes without a camera. A zero
    // direction gives a centred stick.
    static glm::vec2 stickFor(const glm::vec3& direction, const Transform* camera, float strength);
};

}  // namespace fen
