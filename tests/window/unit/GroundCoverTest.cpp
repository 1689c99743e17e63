/*
 * Scatters ground cover around an eye point and checks the placement matrices: where tufts may
 * stand, and that they keep their places as the eye moves. Positions are read from each matrix's
 * translation column. The last test compares the cover models with a plain cube.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/physics/Ground.h"
#include "platform/render/GroundCover.h"
#include "platform/render/ModelLibrary.h"

namespace fen::test {

namespace {

using Spot = std::tuple<long, long>;

// Rounds x and z to whole centimetres so that float positions can be set keys: 1.234 m becomes
// 123.
Spot spotOf(const glm::mat4& m) { return {std::lround(m[3].x * 100.0f), std::lround(m[3].z * 100.0f)}; }

class GroundCoverTest : public ::testing::Test {
protected:
    // The height field is shared by the whole process; left in place, it would shape the ground of
    // the tests that follow.
    void TearDown() override { Ground::reset(); }
};

TEST_F(GroundCoverTest, TuftsStandOnTheGroundWithinReachAndOffSteepSlopesAndWater) {
    // A gentle rise east of x = 0, a cliff at x = 10, a pond west of x = -8.
    Ground::setHeightField([](float x, float) {
        // The ground falls to -1 m in the west, climbs gently to 0.5 m at x = 10, then jumps to 6
        // m and rises 2 m per metre.
        if (x < -8.0f) return -1.0f;
        if (x > 10.0f) return 6.0f + (x - 10.0f) * 2.0f;
        return x > 0.0f ? x * 0.05f : 0.0f;
    });
    GroundCover cover;
    glm::vec3 eye(0.0f, 1.5f, 0.0f);
    const auto& pieces = cover.around(eye, 20.0f, 0.6f);
    ASSERT_GT(pieces.size(), 50u);
    for (const glm::mat4& m : pieces) {
        glm::vec3 p(m[3]);
        EXPECT_NEAR(p.y, Ground::heightAt(p.x, p.z), 1e-4f) << "on the ground at " << p.x << ", " << p.z;
        EXPECT_LE(glm::length(glm::vec2(p.x - eye.x, p.z - eye.z)), 20.0f);
        EXPECT_GT(p.x, -8.0f) << "none under water";
        EXPECT_LT(p.x, 10.0f) << "none on the cliff";
    }
}

TEST_F(GroundCoverTest, NothingGrowsOnAWaterSurface) {
    GroundCover cover;
    // A pond 6 m by 4 m at (3, 0, 2), turned a quarter about +Y.
    glm::mat4 pond = glm::rotate(glm::translate(glm::mat4(1.0f), {3, 0, 2}), glm::radians(90.0f), {0, 1, 0});
    // Scaling applies first, so the unit square becomes 6 by 4 and is then turned: the pond covers
    // x from 1 to 5 and z from -1 to 5.
    pond = glm::scale(pond, {6, 1, 4});
    const auto& pieces = cover.around({0, 1, 0}, 12.0f, 1.0f, {pond});
    ASSERT_GT(pieces.size(), 50u);
    for (const glm::mat4& m : pieces) {
        // The inverse brings a tuft back into the unit square, where the pond is simply within 0.5
        // of the centre on both axes, despite the turn.
        glm::vec3 local(glm::inverse(pond) * m[3]);
        EXPECT_FALSE(std::abs(local.x) < 0.5f && std::abs(local.z) < 0.5f)
            << "a tuft in the pond at " << m[3].x << ", " << m[3].z;
    }
}

TEST_F(GroundCoverTest, TuftsStayWhereTheyAreAsTheCameraMoves) {
    GroundCover cover;
    std::set<Spot> before;
    for (const glm::mat4& m : cover.around({0, 1, 0}, 15.0f, 0.5f)) before.insert(spotOf(m));
    std::set<Spot> after;
    for (const glm::mat4& m : cover.around({5, 1, 0}, 15.0f, 0.5f)) after.insert(spotOf(m));
    // Every tuft near both eyes is there both times.
    for (const Spot& s : after) {
        float x = static_cast<float>(std::get<0>(s)) / 100.0f, z = static_cast<float>(std::get<1>(s)) / 100.0f;
        // The first eye reached 15 m from the origin; stopping at 14 leaves a metre of margin for
        // tufts at the rim.
        if (glm::length(glm::vec2(x, z)) < 14.0f) {
            EXPECT_TRUE(before.count(s)) << x << ", " << z;
        }
    }
    // Guards against cover that ignores the eye, which would pass the loop above with two
    // identical sets.
    EXPECT_NE(before, after);
}

TEST_F(GroundCoverTest, EveryEnvironmentsCoverIsAModelOfItsOwn) {
    for (const char* name : {"grass tuft", "alpine tuft", "snow drift"}) {
        Model m = ModelLibrary::build(name);
        Model cube = ModelLibrary::build("cube");
        // Differing vertex counts show that the name did not just yield the cube.
        EXPECT_NE(m.parts.front().mesh.vertices.size(), cube.parts.front().mesh.vertices.size()) << name;
    }
}

}  // namespace

}  // namespace fen::test
