/*
 * Checks how an object's position, angles and scale combine with those of its parents, both ways:
 * local values read in the world, and world values set on a child and turned back into local ones.
 * Scenes are built directly, with no runtime and no frames, so an edit has to show in the very
 * next read. Angles are in degrees, and yaw 90 turns +Z to +X, which the worked numbers below rely
 * on.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <glm/gtc/epsilon.hpp>

#include "platform/core/Scene.h"

namespace fen {
namespace {

void expectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Transform, PositiveYawTurnsForwardTowardsRight) {
    Scene scene(1, "Gameplay");
    Transform& t = scene.createRoot("Wolf").transform();
    t.setEulerAngles({0, 90, 0});
    expectNear(t.forward(), {1, 0, 0});
    t.setEulerAngles({0, -90, 0});
    expectNear(t.forward(), {-1, 0, 0});
    expectNear(t.eulerAngles(), {0, 270, 0});
}

TEST(Transform, EulerAnglesRoundTrip) {
    // No angle here is negative, since the comparison does not wrap: -90 reads back as 270, as
    // above, and would not match.
    for (glm::vec3 angles : {glm::vec3(0, 0, 0), glm::vec3(30, 45, 60), glm::vec3(10, 200, 350), glm::vec3(80, 10, 0),
                             glm::vec3(0, 359, 5)})
        expectNear(Transform::toEuler(Transform::fromEuler(angles)), angles);
}

TEST(Transform, WorldValuesGoThroughParents) {
    Scene scene(1, "Gameplay");
    GameObject& parent = scene.createRoot("Holder");
    parent.transform().setLocalPosition({10, 0, 0});
    parent.transform().setLocalEulerAngles({0, 90, 0});
    parent.transform().setLocalScale(glm::vec3(2.0f));
    GameObject& child = parent.createChild("Animal");
    child.transform().setLocalPosition({0, 0, 1});
    // (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0) and moved by the parent's 10 to x 12.
    expectNear(child.transform().position(), {12, 0, 0});
    child.transform().setPosition({10, 5, 0});
    // The way back: 5 above the parent is halved by its scale of 2, and the turn about the upright
    // axis leaves it alone.
    expectNear(child.transform().localPosition(), {0, 2.5f, 0});
    expectNear(child.transform().position(), {10, 5, 0});
    child.transform().setEulerAngles({0, 0, 0});
    // World yaw 0 under a parent at 90 needs a local yaw of -90, which reads as 270.
    expectNear(child.transform().localEulerAngles(), {0, 270, 0});
}

// An object's own placement scales a point first, then turns it, then moves it, with any mix of
// unequal scales and angles.
TEST(Transform, LocalPlacementScalesThenTurnsThenMoves) {
    struct Case {
        glm::vec3 position;
        glm::vec3 degrees;
        glm::vec3 scale;
    };
    // In the second case the point (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 0, -2) and
    // moved to (3, -2, 5); turning before scaling would give z 6. The last case mirrors x. No
    // scale is zero, as the inverse checked below would then not exist.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{3, -2, 7}, {0, 90, 0}, {2, 1, 1}},
        {{-5, 1, 0.5f}, {30, 45, 60}, {0.5f, 3, 2}},
        {{1, 2, 3}, {180, 0, 270}, {-1, 2, 0.25f}},
    };
    const glm::vec3 points[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1.5f, -2, 0.5f}};
    for (const Case& c : cases) {
        Scene scene(1, "Gameplay");
        Transform& t = scene.createRoot("Rock").transform();
        t.setLocalPosition(c.position);
        t.setLocalEulerAngles(c.degrees);
        t.setLocalScale(c.scale);
        glm::quat turn = Transform::fromEuler(c.degrees);
        for (glm::vec3 p : points) expectNear(t.transformPoint(p), c.position + turn * (c.scale * p));
        expectNear(t.inverseTransformPoint(t.transformPoint(points[3])), points[3]);
    }
}

TEST(Transform, ReparentingKeepsTheWorldPose) {
    Scene scene(1, "Gameplay");
    GameObject& a = scene.createRoot("A");
    a.transform().setLocalPosition({5, 0, 0});
    GameObject& b = scene.createRoot("B");
    b.transform().setLocalPosition({1, 2, 3});
    b.setParent(&a);
    expectNear(b.transform().position(), {1, 2, 3});
    // The local position is rewritten to 1 - 5 = -4 so that the world one stays put. B also leaves
    // the scene's roots, so A is the one that remains.
    expectNear(b.transform().localPosition(), {-4, 2, 3});
    EXPECT_EQ(scene.rootCount(), 1u);
    EXPECT_EQ(b.path(), "/A/B");
}

// The world placement is kept between reads: every edit up the chain, and a change of parent, must
// show in the descendants' next read and move their placement version on.
TEST(Transform, KeptWorldPlacementFollowsEveryEditAboveIt) {
    Scene scene(1, "Gameplay");
    GameObject& level = scene.createRoot("Level");
    GameObject& holder = level.createChild("Holder");
    GameObject& animal = holder.createChild("Animal");
    animal.transform().setLocalPosition({0, 0, 1});
    expectNear(animal.transform().position(), {0, 0, 1});
    std::uint32_t seen = animal.transform().placementVersion();

    expectNear(animal.transform().position(), {0, 0, 1});
    EXPECT_EQ(animal.transform().placementVersion(), seen) << "reading changes nothing";

    struct Edit {
        const char* what;
        std::function<void()> apply;
        glm::vec3 expected;
    };
    GameObject& other = scene.createRoot("Other");
    other.transform().setLocalPosition({0, 10, 0});
    // The edits build on each other, so their order matters. Along x, the level's 5 plus the
    // animal's 1, once the holder is turned, is 6; the scale makes it 5 + 2 * 1 = 7, and the local
    // 2 makes it 5 + 2 * 2 = 9. Under the new parent that scale is gone: 5 + 2 = 7.
    for (const Edit& edit : {
             Edit{"grandparent moved",
                  [&] {
                      level.transform().setLocalPosition({5, 0, 0});
                  },
                  {5, 0, 1}},
             Edit{"parent turned",
                  [&] {
                      holder.transform().setLocalEulerAngles({0, 90, 0});
                  },
                  {6, 0, 0}},
             Edit{"grandparent scaled", [&] { level.transform().setLocalScale(glm::vec3(2.0f)); }, {7, 0, 0}},
             Edit{"own position",
                  [&] {
                      animal.transform().setLocalPosition({0, 0, 2});
                  },
                  {9, 0, 0}},
             // The holder keeps its world position and rotation, not its parent's scale.
             Edit{"moved under another parent", [&] { holder.setParent(&other); }, {7, 0, 0}},
             Edit{"new parent moved",
                  [&] {
                      other.transform().setLocalPosition({0, 11, 0});
                  },
                  {7, 1, 0}},
         }) {
        edit.apply();
        expectNear(animal.transform().position(), edit.expected);
        EXPECT_NE(animal.transform().placementVersion(), seen) << edit.what;
        // Renewed each time so that every edit has to move the version on by itself; compared with
        // the first value, a later edit that left it alone would pass.
        seen = animal.transform().placementVersion();
    }
}

}  // namespace
}  // namespace fen
