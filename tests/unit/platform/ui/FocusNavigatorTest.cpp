/*
 * Drives the focus with simulated keys, pad buttons and a pad stick, and checks which control
 * holds it and which buttons get clicked. A test builds its buttons through load(), which runs a
 * frame so that the navigator can settle on a first focus. Input then goes through after() or
 * afterPad(), which run frames before reading the focus back. Clicks reach a probe on the listener
 * object, and clicks() reads them from its journal.
 */
#include "platform/ui/FocusNavigator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/input/OnScreenJoystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/unit/platform/runtime/StoreFixture.h"

namespace fen::test {
namespace {

// A 1280 × 720 screen of buttons placed by their centres (y up, from the screen's centre); every
// click notes "<button> Say" in the probe journal.
class FocusNavigatorTest : public StoreFixture {
protected:
    GameObject* canvas = nullptr;
    GameObject* listener = nullptr;

    void SetUp() override {
        // Input and focus are static state that outlives a test, so both are cleared before the
        // scene is built and again after it is torn down.
        Input::reset();
        FocusNavigator::reset();
        StoreFixture::SetUp();
        // Hands the navigator's step to the runtime, since the tests run frames and do not call
        // the step themselves.
        runtime->setNavigationStep(FocusNavigator::step);
    }
    void TearDown() override {
        StoreFixture::TearDown();
        Input::reset();
        FocusNavigator::reset();
    }

    // The listener and the canvas must exist before build() runs, because button() binds its click
    // to the one and parents to the other.
    void load(const std::function<void()>& build) {
        loadBuilt([&](Scene& s) {
            listener = &s.createRoot("Listener");
            listener->addComponent<Probe>().label = "click";
            canvas = &s.createRoot("Canvas");
            canvas->addComponent<Canvas>();
            build();
        });
        frames(1);
    }
    GameObject& element(GameObject& parent, const std::string& name, glm::vec2 centre, glm::vec2 size) {
        GameObject& o = parent.createChild(name);
        auto& rect = o.addComponent<RectTransform>();
        rect.anchoredPosition = centre;
        rect.sizeDelta = size;
        o.addComponent<Image>();
        return o;
    }
    Button& button(const std::string& name, glm::vec2 centre, GameObject* parent = nullptr) {
        GameObject& o = element(parent ? *parent : *canvas, name, centre, {120, 60});
        Button& b = o.addComponent<Button>();
        // The button's name travels as the argument, so a click on Play is noted as "click Say
        // Play".
        b.onClick.push_back(CallBinding{listener, "Probe", "Say", Value(name)});
        return b;
    }
    std::string focused() {
        GameObject* o = FocusNavigator::focused();
        return o ? o->name : "none";
    }
    // Taps the key and gives the focus after it.
    std::string after(const char* key) {
        Input::tapKey(key);
        frames(2);
        return focused();
    }
    std::vector<std::string> clicks() const {
        std::vector<std::string> said;
        for (const std::string& line : Probe::journal)
            if (line.starts_with("click Say ")) said.push_back(line.substr(10));
        return said;
    }
    // The press and the release get a frame of their own, so the button is up again before the
    // next call.
    std::string afterPad(const char* padButton) {
        Gamepad::press(padButton);
        frames(1);
        Gamepad::release(padButton);
        frames(1);
        return focused();
    }
};

TEST_F(FocusNavigatorTest, TabWalksTheReachableControlsInScreenOrderAndSkipsTheRest) {
    load([&] {
        button("TopRight", {300, 200});
        button("TopLeft", {-300, 205});
        button("Middle", {0, 0});
        button("Locked", {0, 100}).interactable = false;
        button("Hidden", {0, -100}).gameObject().setActive(false);
        button("Covered", {-300, -200});
        // Made after Covered, with the same centre and a larger size (200 × 100 over 120 × 60), so
        // it hides that button completely.
        element(*canvas, "Overlay", {-300, -200}, {200, 100});
        Button& blocker = button("Blocker", {300, -200});
        // With no call bound, Blocker does nothing when clicked, and the walk below passes it by.
        blocker.onClick.clear();
        button("Bottom", {0, -300});
    });
    EXPECT_EQ(focused(), "TopLeft") << "the first in screen order";
    std::vector<std::string> order;
    for (int i = 0; i < 5; ++i) order.push_back(after("Tab"));
    EXPECT_EQ(order, (std::vector<std::string>{"TopRight", "Middle", "Bottom", "TopLeft", "TopRight"}));
    // Shift stays held during the tap, which turns the walk round: from TopRight back to TopLeft.
    Input::pressKey("LeftShift");
    EXPECT_EQ(after("Tab"), "TopLeft");
}

TEST_F(FocusNavigatorTest, ArrowsAndTheDpadGoToTheNearestControlThatWay) {
    load([&] {
        button("A", {-200, 100});
        button("B", {0, 100});
        button("C", {200, 100});
        button("D", {0, -100});
    });
    struct Move {
        const char* key;
        const char* padButton;
        const char* lands;
    };
    // The moves form one path, each starting where the last one landed: A, B, D, B, C, B, A. From
    // D, B is straight above, while A and C lie 200 to the sides.
    for (const Move& m : {Move{"Right", nullptr, "B"}, Move{"Down", nullptr, "D"}, Move{nullptr, "dpup", "B"},
                          Move{nullptr, "dpright", "C"}, Move{"Left", nullptr, "B"}, Move{nullptr, "dpleft", "A"}}) {
        std::string now = m.key ? after(m.key) : afterPad(m.padButton);
        EXPECT_EQ(now, m.lands) << (m.key ? m.key : m.padButton);
    }
    EXPECT_EQ(after("Up"), "D") << "nothing above: back in screen order, round to the last";
}

TEST_F(FocusNavigatorTest, ReturnAndSouthPressEscapeAndEastGoBack) {
    load([&] {
        button("Play", {0, 100});
        button("Back", {0, -100}).goesBack = true;
    });
    Probe::journal.clear();
    after("Return");
    afterPad("south");
    // Escape and east click the button marked goesBack, although the focus began on Play, the
    // upper of the two.
    after("Escape");
    afterPad("east");
    EXPECT_EQ(clicks(), (std::vector<std::string>{"Play", "Play", "Back", "Back"}));
    EXPECT_TRUE(FocusNavigator::ringShown());
    FocusNavigator::pointerPressed();
    EXPECT_FALSE(FocusNavigator::ringShown());
}

TEST_F(FocusNavigatorTest, AFocusThatGoesFallsToWhatIsShowingAndCapturedKeysDoNothing) {
    GameObject* dialog = nullptr;
    load([&] {
        button("Menu1", {0, 100});
        button("Menu2", {0, -100});
        // Fills the whole screen and is made after the menu buttons, so once active it covers them
        // both.
        dialog = &element(*canvas, "Dialog", {0, 0}, {1280, 720});
        button("Ok", {0, 0}, dialog);
        dialog->setActive(false);
    });
    // Moves the focus off its first place, on to a button that the dialog is about to cover.
    EXPECT_EQ(after("Tab"), "Menu2");
    dialog->setActive(true);
    frames(1);
    EXPECT_EQ(focused(), "Ok") << "the menu under the dialog cannot be reached";
    FocusNavigator::setCaptured(true);
    Probe::journal.clear();
    // Ok still shows, but while the keys are captured Return clicks nothing.
    after("Return");
    EXPECT_TRUE(clicks().empty());
}

TEST_F(FocusNavigatorTest, AReachablePlayStickTakesTheFocusAwayAndTheStickSteersIt) {
    GameObject* pause = nullptr;
    OnScreenJoystick* stick = nullptr;
    load([&] {
        GameObject& pad = element(*canvas, "Stick", {-400, -200}, {200, 200});
        stick = &pad.addComponent<OnScreenJoystick>();
        button("Jump", {400, -200});
        pause = &element(*canvas, "Pause", {0, 0}, {1280, 720});
        button("Resume", {0, 0}, pause);
        pause->setActive(false);
    });
    EXPECT_EQ(focused(), "none");
    Gamepad::setLeftStick({0.0f, 1.0f});
    frames(2);
    EXPECT_TRUE(stick->isPressed());
    // The pad's stick is still pushed up when the pause screen covers the play stick, so the
    // release checked below comes from the covering and not from the pad.
    pause->setActive(true);
    frames(2);
    EXPECT_EQ(focused(), "Resume");
    EXPECT_FALSE(stick->isPressed()) << "the stick lets go under the dialog";
}

}  // namespace
}  // namespace fen::test
