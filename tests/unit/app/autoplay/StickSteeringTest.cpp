/*
 * Checks the conversion of a wanted world direction into a stick position relative to the camera.
 * The main test feeds the resulting stick back through groundMove, a model of the game's own
 * movement, and compares the ground direction that comes out with the one asked for. The other
 * covers stick length, a direction without a ground part and a missing camera.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/autoplay/StickSteering.h"
#include "platform/core/GameObject.h"

namespace fen::test {
namespace {

// What the game makes of a stick: vertical along the camera's forward, horizontal along its right.
glm::vec2 groundMove(const Transform& camera, glm::vec2 stick) {
    // With the camera pitched by 35 degrees, forward covers only about 0.82 on the ground, so the
    // stick has to make up for that to keep the heading.
    glm::vec3 m = stick.y * camera.forward() + stick.x * camera.right();
    return glm::vec2(m.x, m.z);
}

struct SteeringCase {
    // Degrees: x is the pitch and y the turn about the vertical.
    glm::vec3 cameraAngles;
    glm::vec3 direction;
};

TEST(StickSteeringTest, TheStickSendsTheAnimalAlongTheWantedDirectionWhateverTheCamera) {
    const std::vector<SteeringCase> cases{
        {{0, 0, 0}, {0, 0, 1}},     {{0, 0, 0}, {1, 0, 1}},     {{20, 90, 0}, {0, 0, 1}},
        {{35, 200, 0}, {-3, 0, 1}}, {{10, -45, 0}, {0, 5, -2}},
    };
    for (const SteeringCase& c : cases) {
        GameObject camera("Camera");
        camera.transform().setLocalEulerAngles(c.cameraAngles);
        glm::vec2 stick = StickSteering::stickFor(c.direction, &camera.transform(), 1.0f);
        EXPECT_NEAR(glm::length(stick), 1.0f, 1e-5f);
        // Both sides are normalised because a tilted camera shortens the movement; just the
        // heading is compared.
        glm::vec2 moved = glm::normalize(groundMove(camera.transform(), stick));
        glm::vec2 wanted = glm::normalize(glm::vec2(c.direction.x, c.direction.z));
        EXPECT_NEAR(glm::distance(moved, wanted), 0.0f, 1e-4f)
            << "camera " << c.cameraAngles.x << ", " << c.cameraAngles.y;
    }
}

TEST(StickSteeringTest, StrengthSetsTheStickLengthAndNoDirectionCentresIt) {
    GameObject camera("Camera");
    EXPECT_NEAR(glm::length(StickSteering::stickFor({2, 0, 0}, &camera.transform(), 0.3f)), 0.3f, 1e-5f);
    // A purely vertical direction leaves nothing on the ground plane, so the result is exactly
    // zero and not a division by zero length.
    EXPECT_EQ(StickSteering::stickFor({0, 4, 0}, &camera.transform(), 1.0f), glm::vec2(0.0f));
    EXPECT_EQ(StickSteering::stickFor({1, 0, 0}, nullptr, 1.0f), glm::vec2(1.0f, 0.0f))
        << "world axes without a camera";
}

}  // namespace
}  // namespace fen::test
