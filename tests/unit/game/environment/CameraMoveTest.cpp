/*
 * Flies a CameraMove through a small built scene and checks how it turns, moves and jumps to
 * another view. The tests set named input axes, run frames of 1/64 s and read back the transform
 * or the angles X (yaw) and Y (pitch), in degrees. An axis keeps its value until it is set again,
 * so a test clears it before measuring something else. Input and the time scale are global state,
 * so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include "game/environment/CameraMove.h"
#include "platform/input/Input.h"
#include "platform/runtime/Time.h"
#include "tests/unit/game/gameplay/EventsFixture.h"

namespace fen::test {
namespace {

class CameraMoveTest : public EventsFixture {
protected:
    CameraMove* camera = nullptr;
    GameObject* other = nullptr;

    void SetUp() override {
        EventsFixture::SetUp();
        Input::reset();
        // The base set-up builds no level scene, so the inherited game, events and wolf stay null
        // here; only these two objects are made.
        loadBuilt([&](Scene& s) {
            GameObject& object = s.createRoot("Fly Camera");
            object.transform().setLocalPosition(glm::vec3(1.0f, 2.0f, 3.0f));
            object.transform().setLocalEulerAngles(glm::vec3(0.0f, 45.0f, 0.0f));
            camera = &object.addComponent<CameraMove>();
            other = &s.createRoot("Gameplay View");
        });
    }
    void TearDown() override {
        Input::reset();
        // The pause test ends at a scale of 0.5, which would carry over as global state.
        Time::setTimeScale(1.0f);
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
    Input::setAxis("Mouse X", 0.0f);
    // One axis unit turns 3 degrees and the frame time does not enter: 30 × 3 = 90 after a single
    // frame.
    EXPECT_FLOAT_EQ(camera->X, 90.0f);
    EXPECT_NEAR(glm::distance(t().forward(), glm::vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-5f) << "a positive yaw turns right";

    Input::setAxis("Mouse Y", 10.0f);
    frames(1);
    EXPECT_FLOAT_EQ(camera->Y, 30.0f);
    EXPECT_GT(t().forward().y, 0.49f) << "a positive pitch looks up";
    // The axis still reads 10, so three more frames add 3 × 30 degrees to the 30 already there.
    // With no stop at 90 the pitch reaches 120, where the up vector's y is cos 120° = -0.5.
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
    // At 20 units a second, half an axis for one second is 10 units to the left: x goes from 1 to
    // -9 and z stays where the first leg ended.
    frames(64);
    EXPECT_NEAR(glm::distance(t().localPosition(), glm::vec3(-9.0f, 2.0f, 13.0f)), 0.0f, 1e-4f);
}

TEST_F(CameraMoveTest, PausedItFliesOnRealTimeAndOtherwiseOnGameTime) {
    struct Case {
        float timeScale;
        float expectedZ;  // after half a second of frames at full "Vertical"
    };
    // At half scale the half second counts as a quarter, so 20 × 0.25 = 5 units lead from z 3 to
    // 8. A scale of 0 covers the same 10 units as a scale of 1.
    const Case cases[] = {{0.0f, 13.0f}, {1.0f, 13.0f}, {0.5f, 8.0f}};
    for (const Case& c : cases) {
        t().setPosition(glm::vec3(1.0f, 2.0f, 3.0f));
        Time::setTimeScale(c.timeScale);
        Input::setAxis("Vertical", 1.0f);
        frames(32);
        Input::setAxis("Vertical", 0.0f);
        EXPECT_NEAR(t().position().z, c.expectedZ, 1e-4f) << "time scale " << c.timeScale;
    }
}

TEST_F(CameraMoveTest, LookingFromAnotherViewTakesItsPlaceAndDirection) {
    struct Case {
        glm::vec3 euler;  // the other view's pitch, yaw and roll in degrees
        float yaw, pitch;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, 0.0f, 0.0f},
        {{20.0f, 90.0f, 0.0f}, 90.0f, -20.0f},       // looking down, to the right
        {{-35.0f, -135.0f, 10.0f}, -135.0f, 35.0f},  // looking up, rolled
    };
    for (const Case& c : cases) {
        Transform& view = other->transform();
        view.setPosition(glm::vec3(4.0f, 5.0f, -6.0f));
        view.setEulerAngles(c.euler);
        camera->lookFrom(view);
        EXPECT_NEAR(camera->X, c.yaw, 1e-3f);
        // Y has the opposite sign to the transform's pitch: an euler pitch of 20 looks down and
        // gives -20. Roll has no counterpart in X and Y, and comparing forward vectors does not
        // see it.
        EXPECT_NEAR(camera->Y, c.pitch, 1e-3f);
        EXPECT_NEAR(glm::distance(t().position(), view.position()), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::distance(t().forward(), view.forward()), 0.0f, 1e-5f) << "at once, before a frame runs";
        // The camera rebuilds its rotation from X and Y as frames run, so lookFrom has to store
        // the angles besides turning the transform; otherwise this frame would undo the turn.
        frames(1);
        EXPECT_NEAR(glm::distance(t().forward(), view.forward()), 0.0f, 1e-5f) << "and after its frames";
    }
}

}  // namespace
}  // namespace fen::test
