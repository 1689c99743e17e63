/*
 * Checks that a camera following a target is held off by a solid standing between them and eases
 * back out once the way is free. SetUp builds the scene and runs one frame, so each case starts
 * with the camera already pushed in front of the rock, and eye() reads its place after further
 * frames.
 */
#include <gtest/gtest.h>

#include "platform/animal/FreeLookCameraRig.h"
#include "tests/unit/platform/physics/PhysicsFixture.h"

namespace fen::test {
namespace {

// The wolf at the origin facing +Z; with nothing about, the camera sits at (0, 2, -4). A rock (a
// ball of 1) stands at (0, 1.5, -3), on the way.
class CameraSolidsTest : public PhysicsFixture {
protected:
    FreeLookCameraRig* rig = nullptr;
    SphereCollider* rock = nullptr;

    void SetUp() override {
        PhysicsFixture::SetUp();
        loadBuilt([this](Scene& s) {
            s.createRoot("Wolf");
            rock = &at(s.createRoot("Rock"), {0, 1.5f, -3}).addComponent<SphereCollider>();
            rock->setRadius(1.0f);
            rig = &s.createRoot("Rig").addComponent<FreeLookCameraRig>();
            rig->target = s.findRoot("Wolf");
        });
        frames(1);
    }
    glm::vec3 eye() const { return rig->transform().position(); }
};

TEST_F(CameraSolidsTest, StandsInFrontOfARockBehindTheTargetAndHoldsStill) {
    glm::vec3 first = eye();
    EXPECT_GE(glm::length(first - glm::vec3(0, 1.5f, -3)), 1.0f + rig->solidClearance - 1e-3f);
    // The rock spans z -4 to -2, so beyond -2 is its near side, while the undisturbed place at z
    // -4 lies at its far side.
    EXPECT_GT(first.z, -2.0f) << "in front of the rock, not behind it";
    frames(30);
    EXPECT_EQ(eye(), first) << "no jitter while nothing moves";
}

TEST_F(CameraSolidsTest, GoesBackOutSmoothlyWhenTheRockIsGone) {
    float near = eye().z;
    rock->setEnabled(false);
    frames(1);
    EXPECT_LT(eye().z, near);
    EXPECT_GT(eye().z, -3.9f) << "eased out, not at once";
    frames(64 * 3);
    EXPECT_NEAR(eye().z, -4.0f, 1e-3f);
}

}  // namespace
}  // namespace fen::test
