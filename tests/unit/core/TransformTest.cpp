/*
 * Builds small scenes in memory and checks how a transform converts between local and world
 * values: which way a yaw turns, how a parent's position, rotation and scale apply, and what a
 * change of parent preserves. Vectors are compared within 1e-4 per component, because going
 * through rotations leaves rounding errors.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/runtime/Scene.h"

namespace fen {
namespace {

void expectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f))) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Transform, PositiveYawTurnsForwardTowardsRight) {
    Scene scene(1, "Gameplay");
    Transform& t = scene.createRoot("Wolf").transform();
    t.setEulerAngles({0, 90, 0});
    expectNear(t.forward(), {1, 0, 0});
    t.setEulerAngles({0, -90, 0});
    expectNear(t.forward(), {-1, 0, 0});
    // Angles read back in the range from 0 up to 360, so the -90 set above returns as 270.
    expectNear(t.eulerAngles(), {0, 270, 0});
}

TEST(Transform, EulerAnglesRoundTrip) {
    for (glm::vec3 angles : {glm::vec3(0, 0, 0), glm::vec3(30, 45, 60), glm::vec3(10, 200, 350), glm::vec3(80, 10, 0),
                             glm::vec3(0, 359, 5)})
        expectNear(Transform::toEuler(Transform::fromEuler(angles)), angles);
}

TEST(Transform, WorldValuesGoThroughParents) {
    Scene scene(1, "Gameplay");
    GameObject& parent = scene.createRoot("Holder");
    parent.transform().localPosition = {10, 0, 0};
    parent.transform().setLocalEulerAngles({0, 90, 0});
    parent.transform().localScale = glm::vec3(2.0f);
    GameObject& child = parent.createChild("Animal");
    child.transform().localPosition = {0, 0, 1};
    // The parent's scale doubles (0, 0, 1) to (0, 0, 2), its yaw turns that to (2, 0, 0), and its
    // position adds 10.
    expectNear(child.transform().position(), {12, 0, 0});
    child.transform().setPosition({10, 5, 0});
    // The target is 5 above the parent; the yaw leaves a vertical offset alone and the scale of 2
    // halves it.
    expectNear(child.transform().localPosition, {0, 2.5f, 0});
    expectNear(child.transform().position(), {10, 5, 0});
    child.transform().setEulerAngles({0, 0, 0});
    expectNear(child.transform().localEulerAngles(), {0, 270, 0});
}

TEST(Transform, ReparentingKeepsTheWorldPose) {
    Scene scene(1, "Gameplay");
    GameObject& a = scene.createRoot("A");
    a.transform().localPosition = {5, 0, 0};
    GameObject& b = scene.createRoot("B");
    b.transform().localPosition = {1, 2, 3};
    b.setParent(&a);
    expectNear(b.transform().position(), {1, 2, 3});
    // The world place is kept by rewriting the local one: 1 - 5 = -4 on x.
    expectNear(b.transform().localPosition, {-4, 2, 3});
    EXPECT_EQ(scene.rootCount(), 1u);
    EXPECT_EQ(b.path(), "/A/B");
}

}  // namespace
}  // namespace fen
