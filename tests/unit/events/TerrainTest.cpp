/*
 * Places two overlapping hills under an environment object and reads the resulting height from the
 * global ground. Each hill is the upper half of an ellipsoid whose radii are half its scale, so
 * the wide one is 2 high with a radius of 4, and the narrow one 3 high with a radius of 1.
 */
#include <gtest/gtest.h>

#include "game/environment/Terrain.h"
#include "platform/physics/Ground.h"
#include "tests/unit/events/EventsFixture.h"

namespace fen::test {
namespace {

class TerrainTest : public EventsFixture {
protected:
    Terrain* terrain = nullptr;

    void SetUp() override {
        EventsFixture::SetUp();
        loadBuilt([&](Scene& s) {
            GameObject& env = s.createRoot("Env");
            GameObject& ground = env.createChild("Ground");
            terrain = &ground.addComponent<Terrain>();
            GameObject& hill = ground.createChild("Hill");
            hill.transform().setLocalPosition(glm::vec3(10.0f, 0.0f, 0.0f));
            hill.transform().setLocalScale(glm::vec3(8.0f, 4.0f, 8.0f));
            GameObject& knoll = ground.createChild("Knoll");
            knoll.transform().setLocalPosition(glm::vec3(13.0f, 0.0f, 0.0f));
            knoll.transform().setLocalScale(glm::vec3(2.0f, 6.0f, 2.0f));
        });
    }
    void TearDown() override {
        EventsFixture::TearDown();
        // The relief is global state, so it is cleared for the tests that follow.
        Ground::reset();
    }
};

TEST_F(TerrainTest, TheGroundIsTheTopOfEachHillAndFlatBetweenThem) {
    EXPECT_FLOAT_EQ(Ground::heightAt(10.0f, 0.0f), 2.0f) << "the top";
    // Two units out of a radius of 4 gives 2 * sqrt(1 - 0.5 * 0.5).
    EXPECT_FLOAT_EQ(Ground::heightAt(10.0f, 2.0f), 2.0f * std::sqrt(0.75f)) << "half way out";
    // The wide hill alone would give about 1.32 here, 3 units from its centre.
    EXPECT_FLOAT_EQ(Ground::heightAt(13.0f, 0.0f), 3.0f) << "the higher of two hills";
    // Both hills end at x = 14: 10 + 4 and 13 + 1.
    EXPECT_FLOAT_EQ(Ground::heightAt(14.0f, 0.0f), 0.0f) << "the edge";
    EXPECT_FLOAT_EQ(Ground::heightAt(-20.0f, 5.0f), 0.0f) << "the plain";
}

TEST_F(TerrainTest, TheReliefGoesWithItsEnvironment) {
    GameObject& env = *scene().findRoot("Env");
    env.setActive(false);
    EXPECT_FLOAT_EQ(Ground::heightAt(10.0f, 0.0f), 0.0f);
    env.setActive(true);
    EXPECT_FLOAT_EQ(Ground::heightAt(10.0f, 0.0f), 2.0f);
}

}  // namespace
}  // namespace fen::test
