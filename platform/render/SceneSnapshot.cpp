/*
 * Walks the scene depth first from its roots and sorts what it meets into draw items, canvases,
 * sun, camera, rig and weather. Each visit passes its world matrix, nearest animator and rig flag
 * down to the children by value, so siblings don't affect each other. The snapshot holds plain
 * pointers into the scene and is good only while those objects live.
 */
#include "platform/render/SceneSnapshot.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/anim/Animator.h"
#include "platform/animal/FreeLookCameraRig.h"
#include "platform/core/Scene.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Renderer.h"
#include "platform/ui/Canvas.h"

namespace fen {

namespace {

glm::mat4 localMatrix(const Transform& t) {
    return glm::scale(glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()),
                      t.localScale());
}

// Rain and snow are the objects that carry a "rain" or "snow" mesh, or the scene's weather objects
// by their names.
bool isWeather(const std::string& mesh, const char* kind) { return mesh == kind; }

void weatherByName(const std::string& name, bool& rain, bool& snow) {
    if (name == "Rain") rain = true;
    if (name == "Snow" || name == "SnowParticals") snow = true;
}

}  // namespace

void SceneSnapshot::collect(Scene& scene) {
    // The matrices are not reset: cameraWorld and rigWorld mean something only while `camera` and
    // `rig` are set.
    items.clear();
    canvases.clear();
    sun = nullptr;
    camera = nullptr;
    camPivot = nullptr;
    rig = nullptr;
    cameraRank = 0;
    rain = snow = false;
    for (std::size_t i = 0; i < scene.rootCount(); ++i) visit(*scene.root(i), glm::mat4(1.0f), nullptr, false);
}

void SceneSnapshot::offerCamera(const Camera& offered, const glm::mat4& world, bool underRig) {
    int rank = underRig ? 3 : offered.gameObject().tag == "MainCamera" ? 2 : 1;
    // Of equal ranks the first one met stays. An untagged camera (1) gives way to a later
    // "MainCamera" (2), but not the other way round.
    if (rank <= cameraRank) return;
    cameraRank = rank;
    camera = &offered;
    cameraWorld = world;
}

void SceneSnapshot::visit(GameObject& object, const glm::mat4& parentWorld, const Animator* animator, bool underRig) {
    // Returning here skips the children too, so an inactive parent hides its whole subtree.
    if (!object.activeSelf()) return;
    glm::mat4 world = parentWorld * localMatrix(object.transform());
    if (!camPivot && object.name == "CamPivot") camPivot = &object;
    weatherByName(object.name, rain, snow);
    // Animator and rig are found in a pass of their own, so that a renderer or camera listed
    // before them on the same object still gets them.
    for (const auto& part : object.components()) {
        if (!part->isLive()) continue;
        Component* c = part.get();
        if (auto* canvas = dynamic_cast<Canvas*>(c)) {
            // A screen: the UI renderer lays it out; nothing under it is part of the world.
            canvases.push_back(canvas);
            return;
        }
        if (auto* a = dynamic_cast<const Animator*>(c)) animator = a;
        if (!rig && dynamic_cast<const FreeLookCameraRig*>(c)) {
            rig = &object;
            rigWorld = world;
            underRig = true;
        }
    }
    for (const auto& part : object.components()) {
        if (!part->isLive()) continue;
        Component* c = part.get();
        if (auto* r = dynamic_cast<const Renderer*>(c)) {
            if (isWeather(r->mesh, "rain"))
                rain = true;
            else if (isWeather(r->mesh, "snow"))
                snow = true;
            else
                items.push_back({r, world, animator, object.layer,
                                 static_cast<float>(reinterpret_cast<std::uintptr_t>(&object) % 997) * 0.37f});
        } else if (auto* light = dynamic_cast<const Light*>(c)) {
            if (!sun && light->type == LightType::Directional) {
                sun = light;
                // The light shines along its local z axis. The 0 in the fourth place leaves out
                // the position, and normalizing removes any scale.
                sunDirection = glm::normalize(glm::vec3(world * glm::vec4(0, 0, 1, 0)));
            }
        } else if (auto* cam = dynamic_cast<const Camera*>(c)) {
            offerCamera(*cam, world, underRig);
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) visit(*object.child(i), world, animator, underRig);
}

}  // namespace fen
