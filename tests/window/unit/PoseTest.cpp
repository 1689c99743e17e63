#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/render/Pose.h"

namespace fen::test {

namespace {

glm::vec3 moved(const glm::mat4& m, glm::vec3 p) { return glm::vec3(m * glm::vec4(p, 1.0f)); }

TEST(PoseTest, TheAnimatorsBoolsSelectThePose) {
    Animator animator;
    animator.SetBool("Moving", true);
    animator.SetBool("Dead", false);
    PoseState s = PoseState::read(&animator, 1.0f);
    EXPECT_TRUE(s.moving);
    EXPECT_FALSE(s.dead);
    animator.SetBool("Dead", true);
    EXPECT_TRUE(PoseState::read(&animator, 1.0f).dead);
    EXPECT_FALSE(PoseState::read(nullptr, 1.0f).moving);
}

TEST(PoseTest, LegsSwingOnlyWhileMovingAndADeadAnimalLiesOnItsSide) {
    const glm::vec3 hip(0.2f, 0.6f, 0.4f), foot(0.2f, 0.0f, 0.4f);
    PoseState still;
    still.time = 0.3f;
    PoseState walking = still;
    walking.moving = true;
    EXPECT_EQ(moved(Pose::part(PartRole::LegFrontLeft, hip, still), foot), foot);
    EXPECT_GT(glm::length(moved(Pose::part(PartRole::LegFrontLeft, hip, walking), foot) - foot), 0.05f);
    // The hip stays where it is: legs turn about it.
    EXPECT_LT(glm::length(moved(Pose::part(PartRole::LegFrontLeft, hip, walking), hip) - hip), 1e-5f);

    PoseState dead = still;
    dead.dead = true;
    glm::vec3 up = glm::vec3(Pose::root(dead, true, 1.0f) * glm::vec4(0, 1, 0, 0));
    EXPECT_NEAR(up.y, 0.0f, 1e-5f);
    // Props do not lie down.
    EXPECT_EQ(Pose::root(dead, false, 1.0f), glm::mat4(1.0f));
}

}  // namespace

}  // namespace fen::test
