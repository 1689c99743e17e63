/*
 * Checks what the world's sphereCast hits and what forEachStaticSolid lists. The cast cases share
 * one scene, built afresh for each, and differ only in the cast itself; a radius of 0 makes it a
 * ray. The listing test uses the plain fixture with a scene of its own, and shows that triggers
 * and moving bodies are left out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/CapsuleCollider.h"
#include "tests/unit/platform/physics/PhysicsFixture.h"

namespace fen::test {
namespace {

struct Cast {
    const char* name;
    glm::vec3 origin;
    glm::vec3 direction;
    float radius;
    float distance;
    // Where it stops along the cast; below 0: it meets nothing.
    float expected;
};

class SolidCastTest : public PhysicsFixture, public ::testing::WithParamInterface<Cast> {};

// A rock (sphere of 1 at (0, 1, 10)), a trunk (capsule 0.5 thick from y 0 to 4 at (10, 0)), a
// crate (unit box at (-10, 0.5, 0)) and, to be looked through, a trigger at (0, 1, 5).
TEST_P(SolidCastTest, StopsAtTheFirstSolidOnItsWay) {
    loadBuilt([](Scene& s) {
        at(s.createRoot("Rock"), {0, 1, 10}).addComponent<SphereCollider>().setRadius(1);
        auto& trunk = at(s.createRoot("Trunk"), {10, 2, 0}).addComponent<CapsuleCollider>();
        trunk.setRadius(0.5f);
        trunk.setHeight(4);
        at(s.createRoot("Crate"), {-10, 0.5f, 0}).addComponent<BoxCollider>();
        sphereTrigger(s, "Glow", {0, 1, 5});
    });
    const Cast& c = GetParam();
    auto hit = world->sphereCast(c.origin, c.direction, c.radius, c.distance);
    if (c.expected < 0.0f) {
        EXPECT_FALSE(hit);
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, c.expected, 1e-3f);
}

// A cast stops with its centre one cast radius from the surface: 10 - 1 - 0.5 = 8.5 for the sphere
// at the rock, where a direction of length 2 shows that its length does not scale the distance.
// The grazing sphere passes 1.3 beside the rock's centre with radii summing to 1.4, so it touches
// about 0.52 before z = 10. A cast that starts inside the rock does not hit it.
INSTANTIATE_TEST_SUITE_P(
    Solids, SolidCastTest,
    ::testing::Values(
        Cast{"RayAtTheRock", {0, 1, 0}, {0, 0, 1}, 0, 20, 9},
        Cast{"SphereAtTheRock", {0, 1, 0}, {0, 0, 2}, 0.5f, 20, 8.5f},
        Cast{"RayShortOfTheRock", {0, 1, 0}, {0, 0, 1}, 0, 8, -1},
        Cast{"RayPastTheRock", {2.1f, 1, 0}, {0, 0, 1}, 0, 20, -1},
        Cast{"SphereGrazingTheRock", {1.3f, 1, 0}, {0, 0, 1}, 0.4f, 20, 10 - std::sqrt(1.4f * 1.4f - 1.3f * 1.3f)},
        Cast{"RayAtTheTrunk", {0, 3, 0}, {1, 0, 0}, 0, 20, 9.5f},
        Cast{"RayOverTheTrunk", {0, 4.6f, 0}, {1, 0, 0}, 0, 20, -1},
        Cast{"SphereAtTheCrate", {0, 0.5f, 0}, {-1, 0, 0}, 0.25f, 20, 9.25f},
        Cast{"FromInsideTheRockOut", {0, 1, 10}, {0, 1, 0}, 0, 5, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsFixture, ASolidsListHoldsTheStillSolidsButNoTriggerOrMovingBody) {
    loadBuilt([](Scene& s) {
        at(s.createRoot("Rock"), {0, 1, 10}).addComponent<SphereCollider>().setRadius(1);
        sphereTrigger(s, "Glow", {0, 1, 5});
        mover(s, "Wolf", {3, 0, 0});
    });
    std::vector<std::string> names;
    world->forEachStaticSolid([&](const WorldShape& shape, const Collider& c) {
        names.push_back(c.gameObject().name);
        EXPECT_EQ(shape.center(), glm::vec3(0, 1, 10));
    });
    EXPECT_EQ(names, std::vector<std::string>{"Rock"});
    // No step or frame runs after the move, so the list has to give the current place and not one
    // kept from earlier.
    scene().findRoot("Rock")->transform().setPosition({4, 1, 4});
    world->forEachStaticSolid(
        [&](const WorldShape& shape, const Collider&) { EXPECT_EQ(shape.center(), glm::vec3(4, 1, 4)); });
}

}  // namespace
}  // namespace fen::test
