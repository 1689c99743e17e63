/*
 * Drives a camera component through simulated input axes and checks its angles, facing and
 * position after a counted number of frames. The fixture's frames are 1/64 s long, so 32 of them
 * make half a second. An axis keeps its value from frame to frame until it is set again, which the
 * tests use to hold a motion or must undo to stop one.
 */
#include <gtest/gtest.h>

#include "game/environment/CameraMove.h"
#include "platform/input/Input.h"
#include "tests/unit/events/EventsFixture.h"

namespace fen::test {
namespace {

class CameraMoveTest : public EventsFixture {
protected:
    CameraMove* camera = nullptr;

    void SetUp() override {
        EventsFixture::SetUp();
        // Input is shared by all tests in the process, so axes are cleared before and after each
        // one.
        Input::reset();
        loadBuilt([&](Scene& s) {
            GameObject& object = s.createRoot("Fly Camera");
            object.transform().setLocalPosition(glm::vec3(1.0f, 2.0f, 3.0f));
            object.transform().setLocalEulerAngles(glm::vec3(0.0f, 45.0f, 0.0f));
            camera = &object.addComponent<CameraMove>();
        });
    }
    void TearDown() override {
        Input::reset();
        EventsFixture::TearDown();
    }
    Transform& t() { return camera->transform(); }
};

TEST_F(CameraMoveTest, WithoutInputItKeepsItsPlaceAndTheOrientationOfItsAngles) {
    frames(10);
    EXPECT_EQ(t().localPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_NEAR(glm::distance(t().forward(), glm::vec3(0.0f, 0.0f, 1.0f)), 0.0f, 1e-5f)
        << "angles of 0 replace the scene's rotation";
}

TEST_F(CameraMoveTest, PointerMotionTurnsItWithoutLimits) {
    Input::setAxis("Mouse X", 30.0f);
    frames(1);
    // Left at 30, the axis would add another 90 degrees in each later frame; one unit turns the
    // camera by 3 degrees.
    Input::setAxis("Mouse X", 0.0f);
    EXPECT_FLOAT_EQ(camera->X, 90.0f);
    EXPECT_NEAR(glm::distance(t().forward(), glm::vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-5f) << "a positive yaw turns right";

    Input::setAxis("Mouse Y", 10.0f);
    frames(1);
    EXPECT_FLOAT_EQ(camera->Y, 30.0f);
    EXPECT_GT(t().forward().y, 0.49f) << "a positive pitch looks up";
    // Mouse Y is still 10, so three more frames add 3 * 30 to the pitch of 30.
    frames(3);
    EXPECT_FLOAT_EQ(camera->Y, 120.0f);
    glm::vec3 up = t().localRotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    EXPECT_LT(up.y, 0.0f) << "past the top the camera is upside down";
}

TEST_F(CameraMoveTest, TheAxesMoveItAlongItsOwnForwardAndRight) {
    Input::setAxis("Vertical", 1.0f);
    frames(32);
    EXPECT_NEAR(glm::distance(t().localPosition(), glm::vec3(1.0f, 2.0f, 13.0f)), 0.0f, 1e-4f)
        << "half a second at full axis is 10 units";
    Input::setAxis("Vertical", 0.0f);
    Input::setAxis("Horizontal", -0.5f);
    // One second at half of the full 20 units per second moves it 10 to the left: 1 - 10 = -9.
    frames(64);
    EXPECT_NEAR(glm::distance(t().localPosition(), glm::vec3(-9.0f, 2.0f, 13.0f)), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace fen::test
