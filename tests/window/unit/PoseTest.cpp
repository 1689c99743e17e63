/*
 * Applies the matrices of Pose::part to points and checks that moving parts turn about their pivot
 * as time passes while fixed ones keep the identity.
 */
#include <gtest/gtest.h>

#include "platform/render/Pose.h"

namespace fen::test {

namespace {

glm::vec3 moved(const glm::mat4& m, glm::vec3 p) { return glm::vec3(m * glm::vec4(p, 1.0f)); }

TEST(PoseTest, SpinningAndWavingPartsTurnAboutTheirPivotOverTimeAndFixedOnesStay) {
    const glm::vec3 pivot(0.0f, 0.6f, 0.0f), rim(0.3f, 0.6f, 0.0f);
    for (PartRole role : {PartRole::Spin, PartRole::Cloth}) {
        EXPECT_LT(glm::length(moved(Pose::part(role, pivot, 0.4f), pivot) - pivot), 1e-5f);
        // Comparing two moments, not one with the rest position, rules out a turn that never
        // changes.
        EXPECT_GT(glm::length(moved(Pose::part(role, pivot, 0.4f), rim) - moved(Pose::part(role, pivot, 0.1f), rim)),
                  0.01f);
    }
    EXPECT_EQ(Pose::part(PartRole::Fixed, pivot, 0.4f), glm::mat4(1.0f));
}

}  // namespace

}  // namespace fen::test
