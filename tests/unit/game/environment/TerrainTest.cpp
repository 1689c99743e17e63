/*
 * Checks the height of the ground at two levels: first the plain TerrainShape description, which
 * is a pure calculation, then the Terrain component, which publishes its relief through the global
 * Ground. The shape is probed at chosen points and along a line for smoothness. The component
 * tests build a hill from a scaled child object and check that the relief comes and goes with its
 * environment, and that props are lifted onto it.
 */
#include <gtest/gtest.h>

#include "game/environment/Terrain.h"
#include "game/environment/TerrainShape.h"
#include "platform/graphics/Renderer.h"
#include "platform/physics/Ground.h"
#include "tests/unit/game/gameplay/EventsFixture.h"

namespace fen::test {
namespace {

// A play area from (-50, -50) to (50, 50) with a hill inside it and one beyond, and a lake out in
// the country.
TerrainShape valley() {
    TerrainShape s;
    s.playAreaMin = {-50, -50};
    s.playAreaMax = {50, 50};
    // Each hill has a centre, its reach along x and z, and a height. The first spans x from 6 to
    // 14 and the second from 12 to 14, so they overlap on the flank but not at the first one's
    // top.
    s.hills = {{{10, 0}, {4, 4}, 2.0f}, {{13, 0}, {1, 1}, 3.0f}, {{0, 120}, {30, 30}, 20.0f}};
    s.waters = {{{-150, 0}, {20, 10}, 0.0f, 0.5f}};
    return s;
}

struct HeightCase {
    const char* where;
    float x, z;
    // Both bounds are inclusive, so equal values demand an exact height, as for the flat play
    // area.
    float low, high;
};

class TerrainShapeTest : public ::testing::TestWithParam<HeightCase> {};

TEST_P(TerrainShapeTest, TheGroundHereIsAsHigh) {
    const HeightCase& c = GetParam();
    float h = valley().heightAt(c.x, c.z);
    EXPECT_GE(h, c.low) << c.where;
    EXPECT_LE(h, c.high) << c.where;
}

INSTANTIATE_TEST_SUITE_P(
    Terrain, TerrainShapeTest,
    ::testing::Values(HeightCase{"the plain of the play area", -20, 30, 0, 0},
                      HeightCase{"the corner of the play area", 50, 50, 0, 0}, HeightCase{"a hill's top", 10, 0, 2, 2},
                      HeightCase{"its foot", 14, 0, 0, 0}, HeightCase{"a small hill on its flank", 13, 0, 3, 3.4f},
                      HeightCase{"a hill out in the country (with the country's swell)", 0, 120, 20 - 7, 20 + 7},
                      HeightCase{"the bed of a lake", -150, 0, -10, 0.5f - 0.8f},
                      HeightCase{"the mountains closing the horizon", 0, 650, 90 * 0.25f, 1000}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(TerrainShapeRules, TheGroundRisesSmoothlyOutOfThePlain) {
    TerrainShape s = valley();
    float previous = s.heightAt(-10.0f, 0.0f);
    // Steps of 0.25 are exact in binary, so the walk lands on the hill's top at x = 10. A rise of
    // at most 0.25 per step limits the slope to 1; this hill climbs 2 over 4 units, 0.5 on
    // average.
    for (float x = -10.0f; x <= 10.0f; x += 0.25f) {
        float h = s.heightAt(x, 0.0f);
        EXPECT_LE(std::abs(h - previous), 0.25f) << "no cliff at x = " << x;
        previous = h;
    }
    // The two shapes are built separately and compared exactly at a point outside the play area,
    // so no state or randomness may enter the height.
    EXPECT_EQ(s.heightAt(400.0f, -300.0f), valley().heightAt(400.0f, -300.0f))
        << "the same description, the same ground";
}

class TerrainTest : public EventsFixture {
protected:
    GameObject* tree = nullptr;

    void SetUp() override {
        EventsFixture::SetUp();
        loadBuilt([&](Scene& s) {
            GameObject& env = s.createRoot("Env");
            GameObject& ground = env.createChild("Ground");
            Terrain& terrain = ground.addComponent<Terrain>();
            terrain.playAreaMin = {-50, -50};
            terrain.playAreaMax = {50, 50};
            GameObject& hill = ground.createChild("Hill");
            hill.transform().setLocalPosition(glm::vec3(10.0f, 0.0f, 0.0f));
            // The relief uses half the scale: 8 across gives a reach of 4 and 4 high gives a top
            // at 2, matching the first hill of valley().
            hill.transform().setLocalScale(glm::vec3(8.0f, 4.0f, 8.0f));
            GameObject& wood = env.createChild("Wood");
            tree = &wood.createChild("Tree");
            tree->addComponent<Renderer>().mesh = "pine";
            // Placed at height 0 under the hill's centre, so that any height it has later comes
            // from the planting.
            tree->transform().setLocalPosition(glm::vec3(10.0f, 0.0f, 0.0f));
        });
    }
    void TearDown() override {
        EventsFixture::TearDown();
        // Ground outlives the scene, so its relief is cleared, and only after the base tear-down
        // has run.
        Ground::reset();
    }
};

TEST_F(TerrainTest, TheReliefGoesWithItsEnvironment) {
    EXPECT_FLOAT_EQ(Ground::heightAt(10.0f, 0.0f), 2.0f);
    GameObject& env = *scene().findRoot("Env");
    env.setActive(false);
    EXPECT_FLOAT_EQ(Ground::heightAt(10.0f, 0.0f), 0.0f);
    env.setActive(true);
    EXPECT_FLOAT_EQ(Ground::heightAt(10.0f, 0.0f), 2.0f);
}

TEST_F(TerrainTest, TheEnvironmentsPropsArePlantedOnTheGround) {
    float foot = tree->transform().position().y;
    EXPECT_LE(foot, 2.0f) << "not above the hill's top";
    // The foot may sit up to 0.1 below the top, but not above it.
    EXPECT_GT(foot, 1.9f) << "not sunk into the hill";
}

}  // namespace
}  // namespace fen::test
