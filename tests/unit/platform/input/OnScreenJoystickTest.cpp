/*
 * Drives an on-screen joystick through presses, drags and releases and checks what comes out: the
 * axes read through Input, the static flags and active stick that OnScreenJoystick shares, and the
 * pointer events its trigger raises. The fixture wires each event to a Probe that writes a line
 * into a static journal, and the tests count those lines. Where the level matters, it is stored in
 * Prefs before the scene is loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "game/creatures/TutorialJoystick.h"
#include "game/state/ProgressKeys.h"
#include "platform/input/EventTrigger.h"
#include "platform/input/Input.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/prefs/Prefs.h"
#include "tests/unit/platform/input/InputFixture.h"

namespace fen::test {
namespace {

class OnScreenJoystickTest : public InputFixture {
protected:
    OnScreenJoystick* joystick = nullptr;

    // A joystick whose event trigger tells /Target of each press ("down"), drag and release ("up").
    void loadJoystick() {
        loadBuilt([this](Scene& s) {
            GameObject& target = s.createRoot("Target");
            target.addComponent<Probe>().label = "target";
            GameObject& stick = s.createRoot("Stick");
            auto& trigger = stick.addComponent<EventTrigger>();
            trigger.pointerDown.push_back({&target, "Probe", "Say", Value("down")});
            trigger.drag.push_back({&target, "Probe", "Say", Value("drag")});
            trigger.pointerUp.push_back({&target, "Probe", "Say", Value("up")});
            joystick = &stick.addComponent<OnScreenJoystick>();
            stick.addComponent<TutorialJoystick>();
        });
        // The journal is static, so without this the second round of a test that loads twice would
        // count the first round's lines as well.
        Probe::journal.clear();
    }
    void step() { frames(1); }
    long heard(const std::string& word) {
        return std::count(Probe::journal.begin(), Probe::journal.end(), "target Say " + word);
    }
};

TEST_F(OnScreenJoystickTest, ANewJoystickClearsTheSharedFlags) {
    // Raised beforehand, so that the false values below can only come from loading a new joystick.
    OnScreenJoystick::IsDis = true;
    OnScreenJoystick::DoubleDis = true;
    loadJoystick();
    EXPECT_FALSE(OnScreenJoystick::IsDis);
    EXPECT_FALSE(OnScreenJoystick::DoubleDis);
    EXPECT_EQ(OnScreenJoystick::firstActive(), joystick);
}

TEST_F(OnScreenJoystickTest, DragFeedsTheAxesUntilReleased) {
    Prefs::setInt(keys::CurrentLevel, 4);
    loadJoystick();
    // No press comes first. The vector has length 2 and is cut to length 1, which gives a
    // Horizontal of 1.
    joystick->drag({2.0f, 0.0f});
    EXPECT_TRUE(joystick->isPressed()) << "a drag presses first";
    EXPECT_TRUE(OnScreenJoystick::IsDis);
    EXPECT_FLOAT_EQ(joystick->Horizontal(), 1.0f) << "clamped to the unit circle";
    EXPECT_FLOAT_EQ(Input::getAxis("Vertical"), 0.0f);

    // This vector has length 1 already, so it passes unchanged; with S adding -1, Vertical becomes
    // 0.8 - 1 = -0.2.
    joystick->drag({0.6f, 0.8f});
    Input::pressKey("S");
    step();
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 0.6f);
    EXPECT_NEAR(Input::getAxis("Vertical"), -0.2f, 1e-6f) << "stick and keys add up";
    EXPECT_EQ(heard("down"), 1);
    EXPECT_EQ(heard("drag"), 2);

    joystick->release();
    joystick->release();
    EXPECT_FALSE(OnScreenJoystick::IsDis);
    EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 0.0f);
    // S is still held, so its -1 remains and only the stick's share has gone.
    EXPECT_FLOAT_EQ(Input::getAxis("Vertical"), -1.0f);
    EXPECT_EQ(heard("up"), 1) << "a second release without a press raises nothing";
}

TEST_F(OnScreenJoystickTest, HidingTheJoystickUnderTheFingerLetsGo) {
    loadJoystick();
    joystick->drag({0.0f, 1.0f});
    // No release is sent here. If hiding did not let go, Vertical would stay at 1 with nobody
    // touching the stick.
    joystick->gameObject().setActive(false);
    EXPECT_EQ(OnScreenJoystick::firstActive(), nullptr);
    EXPECT_FLOAT_EQ(Input::getAxis("Vertical"), 0.0f);
    EXPECT_FALSE(OnScreenJoystick::IsDis);
    joystick->gameObject().setActive(true);
    EXPECT_FALSE(joystick->isPressed());
    EXPECT_FLOAT_EQ(Input::getAxis("Vertical"), 0.0f);
}

TEST_F(OnScreenJoystickTest, OnLevelOneTheTriggerFiresForTheFirstPressOnly) {
    struct Case {
        int level;
        long downs;
        bool triggerKept;
    };
    // Each round makes three presses, the last one through drag. Level 2 hears all three. On level
    // 1 the second press comes before any step, so the trigger has to be silent at once and not
    // just after a frame has run.
    for (const Case c : {Case{1, 1, false}, Case{2, 3, true}}) {
        Prefs::setInt(keys::CurrentLevel, c.level);
        loadJoystick();
        joystick->press();
        joystick->release();
        joystick->press();
        step();
        joystick->release();
        joystick->drag({0.5f, 0.0f});
        step();
        EXPECT_EQ(heard("down"), c.downs) << "level " << c.level;
        EXPECT_EQ(joystick->gameObject().getComponent<EventTrigger>() != nullptr, c.triggerKept) << "level " << c.level;
    }
}

TEST_F(OnScreenJoystickTest, AbsentLevelCountsAsLevelOne) {
    loadJoystick();
    joystick->press();
    step();
    EXPECT_EQ(joystick->gameObject().getComponent<EventTrigger>(), nullptr);
    EXPECT_EQ(heard("down"), 1);
}

}  // namespace
}  // namespace fen::test
