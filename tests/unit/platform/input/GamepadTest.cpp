/*
 * Checks that a pad's sticks, buttons and rumble act alongside touch, pointer and keys. The next
 * frame passes the left stick on to the on-screen joystick and the movement axes show it, while
 * the right stick adds to the look axes. Pad state is global, and the fixture's Input::reset
 * clears it around each case.
 */
#include "platform/input/Gamepad.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/input/Input.h"
#include "platform/input/OnScreenJoystick.h"
#include "tests/unit/platform/input/InputFixture.h"

namespace fen::test {
namespace {

class GamepadTest : public InputFixture {
protected:
    OnScreenJoystick* joystick = nullptr;

    void loadJoystick() {
        loadBuilt([this](Scene& s) { joystick = &s.createRoot("Stick").addComponent<OnScreenJoystick>(); });
    }
};

TEST_F(GamepadTest, TheLeftStickDragsTheJoystickAsAFingerWould) {
    loadJoystick();
    Gamepad::setLeftStick({0.0f, 1.0f});
    frames(1);
    EXPECT_TRUE(joystick->isPressed());
    EXPECT_TRUE(OnScreenJoystick::IsDis);
    EXPECT_FLOAT_EQ(Input::getAxis("Vertical"), 1.0f);
    // The stick's length of 5 is cut to 1, so x becomes 3 / 5 = 0.6.
    Gamepad::setLeftStick({3.0f, 4.0f});
    frames(1);
    EXPECT_NEAR(Input::getAxis("Horizontal"), 0.6f, 1e-5f) << "kept in the unit circle";
    // About 0.11 long, which counts as rest though it is not zero.
    Gamepad::setLeftStick({0.05f, -0.1f});
    frames(1);
    EXPECT_FALSE(joystick->isPressed()) << "a resting stick lets go";
    EXPECT_FALSE(OnScreenJoystick::IsDis);
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 0.0f);
}

TEST_F(GamepadTest, TheStickLetsGoWhenTheScreenTakesItAndLeavesAFingersDragAlone) {
    loadJoystick();
    Gamepad::setLeftStick({1.0f, 0.0f});
    frames(1);
    // The stick is still pushed to the right, so the release comes from this switch alone.
    Gamepad::setSteersJoystick(false);
    frames(1);
    EXPECT_FALSE(joystick->isPressed());
    Gamepad::setSteersJoystick(true);
    Gamepad::setLeftStick({0.0f, 0.0f});
    frames(1);
    joystick->drag({0.0f, 1.0f});
    frames(3);
    EXPECT_TRUE(joystick->isPressed()) << "a centred pad does not lift the finger";
}

TEST_F(GamepadTest, ButtonsHaveEdgesLikeKeysAndUnknownNamesAreRefused) {
    loadJoystick();
    EXPECT_TRUE(Gamepad::press("south"));
    EXPECT_FALSE(Gamepad::held("south")) << "not before the next frame";
    frames(1);
    EXPECT_TRUE(Gamepad::pressedThisFrame("south"));
    frames(1);
    EXPECT_TRUE(Gamepad::held("south"));
    EXPECT_FALSE(Gamepad::pressedThisFrame("south"));
    EXPECT_FALSE(Gamepad::press("a"));
    EXPECT_FALSE(Gamepad::isKnownButton("guide"));
}

TEST_F(GamepadTest, TheRightStickTurnsTheLookWithThePlayersSettings) {
    loadJoystick();
    Input::setAxis("Mouse X", 0.5f);
    Gamepad::setRightStick({1.0f, 1.0f / 64.0f});
    frames(1);
    float x = Input::getAxis("Mouse X");
    EXPECT_GT(x, 0.5f);
    Input::setLookSensitivity(2.0f);
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 2.0f * x);
    // No frame runs from here on, so the stick, the sensitivity and the inversion all have to act
    // when an axis is read. X is 0.5 * 2 = 1, and Y is 0.25 * 2 turned over to -0.5.
    Gamepad::setRightStick({0.1f, 0.0f});
    Input::setInvertLook(true);
    Input::setAxis("Mouse Y", 0.25f);
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 1.0f) << "a resting right stick adds nothing";
    EXPECT_FLOAT_EQ(Input::getAxis("Mouse Y"), -0.5f);
}

TEST_F(GamepadTest, RumbleGoesToTheSinkAndIsCounted) {
    std::vector<float> strengths;
    Gamepad::setRumbleSink([&](float strength, float) { strengths.push_back(strength); });
    Gamepad::rumble(2.0f, 0.1f);
    Gamepad::rumble(0.3f, 0.1f);
    // The sink writes to a local list, so it is taken out before that list goes away.
    Gamepad::setRumbleSink({});
    // The strength of 2 reaches the sink cut to 1, while 0.3 passes unchanged.
    EXPECT_EQ(strengths, (std::vector<float>{1.0f, 0.3f}));
    EXPECT_EQ(Gamepad::rumbleCount(), 2);
    Input::reset();
    EXPECT_EQ(Gamepad::rumbleCount(), 0);
}

}  // namespace
}  // namespace fen::test
