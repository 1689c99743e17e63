/*
 * Works out the view and projection for one frame from the first source the scene offers: camera,
 * rig, pivot, or a fixed spot looking at the origin. Every branch sets position, forward and view;
 * the projection is then built from the field of view and far plane.
 */
#include "platform/render/ViewCamera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/graphics/Camera.h"
#include "platform/render/SceneSnapshot.h"

namespace fen {

namespace {

// Normalising the axes keeps any scale in the world matrix out of the view.
void lookFrom(ViewCamera& v, const glm::mat4& world) {
    v.position = glm::vec3(world[3]);
    v.forward = glm::normalize(glm::vec3(world * glm::vec4(0, 0, 1, 0)));
    glm::vec3 up = glm::normalize(glm::vec3(world * glm::vec4(0, 1, 0, 0)));
    // +Z forward with +X right is a left-handed frame; flip X so GL's right-handed view agrees.
    v.view = glm::lookAtLH(v.position, v.position + v.forward, up);
}

}  // namespace

void ViewCamera::frame(const SceneSnapshot& scene, float aspect, glm::vec2 orbit) {
    // Reset on each call, so values from an earlier scene's camera do not linger.
    fieldOfView = 60.0f;
    farPlane = 1000.0f;
    if (scene.camera) {
        fieldOfView = std::clamp(scene.camera->fieldOfView, 10.0f, 120.0f);
        farPlane = std::max(scene.camera->farClipPlane, 1.0f);
        lookFrom(*this, scene.cameraWorld);
    } else if (scene.rig) {
        lookFrom(*this, scene.rigWorld);
    } else if (scene.camPivot) {
        glm::vec3 pivot = scene.camPivot->transform().position();
        float yaw = scene.camPivot->transform().eulerAngles().y + orbit.x;
        // Starts at 15 degrees and is limited: an orbit.y of -60 gives 75, held to 60.
        float pitch = std::clamp(15.0f - orbit.y, -30.0f, 60.0f);
        glm::vec3 back =
            glm::vec3(glm::rotate(glm::mat4(1.0f), glm::radians(yaw), {0, 1, 0}) *
                      glm::rotate(glm::mat4(1.0f), glm::radians(-pitch), {1, 0, 0}) * glm::vec4(0, 0, -5, 0));
        position = pivot + back + glm::vec3(0, 1.0f, 0);
        forward = glm::normalize(pivot - position);
        view = glm::lookAtLH(position, pivot, {0, 1, 0});
    } else {
        position = {0.0f, 6.0f, -12.0f};
        forward = glm::normalize(-position);
        view = glm::lookAtLH(position, glm::vec3(0.0f), {0, 1, 0});
    }
    // A far plane of 1000 gives 0.2. Far is at least 1 and near at most 0.5, so near stays below
    // far.
    nearPlane = std::clamp(farPlane * 0.0002f, 0.05f, 0.5f);
    projection = glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

}  // namespace fen
