#pragma once
// ViewCamera: where the frame is seen from. The scene's camera when it has one (the free-look rig
// moves it after the CamPivot of the player), else the rig's own mount; a scene with a CamPivot but no
// camera or rig gets an orbit of its own behind the pivot, turned by the same pointer motion.

#include <glm/glm.hpp>

namespace fen {

struct SceneSnapshot;

struct ViewCamera {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    float fieldOfView = 60.0f;
    float farPlane = 1000.0f;
    float nearPlane = 0.1f;

    // `orbit` is the accumulated pointer turn (degrees of yaw and pitch) for the pivot's own orbit.
    void frame(const SceneSnapshot& scene, float aspect, glm::vec2 orbit);
};

}  // namespace fen
