#pragma once
// SceneSnapshot: what one frame draws, gathered in a single walk over the active objects of the
// loaded scene: the meshes with their world matrices and animators, the sun, the camera, the
// gameplay camera's pivot, the screens (canvases) and the weather. Read only; nothing is changed.

#include <vector>

#include <glm/glm.hpp>

namespace fen {

class Animator;
class Camera;
class Canvas;
class GameObject;
class Light;
class Renderer;
class Scene;

struct DrawItem {
    const Renderer* renderer;
    glm::mat4 world;
    const Animator* animator;
    int layer;
    // Keeps animals of one kind from walking in step.
    float phase;
};

struct SceneSnapshot {
    std::vector<DrawItem> items;
    const Light* sun = nullptr;
    glm::vec3 sunDirection{-0.35f, -0.85f, 0.4f};
    // The view: the camera on (or under) the free-look rig, else the one tagged "MainCamera", else the
    // first live camera; without a camera, the rig's own object.
    const Camera* camera = nullptr;
    glm::mat4 cameraWorld{1.0f};
    const GameObject* rig = nullptr;
    glm::mat4 rigWorld{1.0f};
    const GameObject* camPivot = nullptr;
    // Screens, in scene order; the input path presses their buttons, so these are not const.
    std::vector<Canvas*> canvases;
    bool rain = false;
    bool snow = false;

    // Refills the snapshot from the scene (keeps its allocations from frame to frame).
    void collect(Scene& scene);

private:
    void visit(GameObject& object, const glm::mat4& parentWorld, const Animator* animator, bool underRig);
    void offerCamera(const Camera& camera, const glm::mat4& world, bool underRig);

    int cameraRank = 0;
};

}  // namespace fen
