/*
 * Feeds keys and pad buttons to the play keyboard and checks which on-screen buttons get clicked.
 * The buttons do nothing but write to the probe's journal, which tap() and press() clear, fill by
 * running frames and return as a list of button names. Comparing whole lists catches a missing
 * click, a double click and a click on the wrong button alike. Pausing, hiding and locking are set
 * by the tests themselves, since no click here changes the game.
 */
#include "game/creatures/PlayKeyboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/gameplay/GameplayHandlerScript.h"
#include "game/state/PlayBindings.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "tests/unit/platform/runtime/StoreFixture.h"

namespace fen::test {
namespace {

// Every play button's click notes "<button> Say" in the probe journal.
class PlayKeyboardTest : public StoreFixture {
protected:
    // Lives outside the scene and is shared through PlayState::current, which TearDown clears
    // before this member is destroyed so that no dangling pointer stays behind.
    GameplayHandlerScript game;
    PlayKeyboard* keyboard = nullptr;
    std::map<std::string, Button*> buttons;
    // One per skill, counted from 0: covers[1] belongs to skill 2. An active cover means the skill
    // is locked.
    std::vector<Ref<GameObject>> covers;

    void SetUp() override {
        StoreFixture::SetUp();
        Input::reset();
        PlayState::current = &game;
        loadBuilt([this](Scene& s) {
            GameObject& hud = s.createRoot("Hud");
            GameObject& listener = s.createRoot("Listener");
            // The label starts each journal line, so a click on Jump reads "click Say Jump".
            listener.addComponent<Probe>().label = "click";
            auto add = [&](const std::string& name) {
                Button& button = hud.createChild(name).addComponent<Button>();
                button.onClick.push_back(CallBinding{&listener, "Probe", "Say", Value(name)});
                buttons[name] = &button;
                return Ref<Button>(&button);
            };
            keyboard = &hud.addComponent<PlayKeyboard>();
            keyboard->jumpButton = add("Jump");
            keyboard->runButton = add("Run");
            keyboard->attackButton = add("Attack");
            keyboard->pickButton = add("Pick");
            keyboard->pauseButton = add("Pause");
            keyboard->resumeButton = add("Resume");
            for (int i = 1; i <= 5; ++i) {
                keyboard->skillButtons.push_back(add("Skill" + std::to_string(i)));
                GameObject& cover = hud.createChild("Cover" + std::to_string(i));
                cover.setActive(false);
                covers.push_back(&cover);
            }
        });
        game.skillunlocked = covers;
        // Drops whatever loading wrote, so a test that reads the journal without tap() or press()
        // counts only its own clicks.
        Probe::journal.clear();
    }
    void TearDown() override {
        StoreFixture::TearDown();
        PlayState::current = nullptr;
        Input::reset();
    }

    // Taps the key for a frame and returns which buttons were clicked.
    std::vector<std::string> tap(const char* key) {
        Probe::journal.clear();
        Input::tapKey(key);
        // The second frame would show a click that repeats after the tap.
        frames(2);
        return clicks();
    }
    // Presses and releases a pad button and returns which buttons were clicked.
    std::vector<std::string> press(const char* button) {
        Probe::journal.clear();
        // Press and release each get a frame and share one journal, so a button that clicked on
        // both would return two names.
        Gamepad::press(button);
        frames(1);
        Gamepad::release(button);
        frames(1);
        return clicks();
    }
    // The bindings are read when the play screen starts, as a new level does.
    void restartKeyboard() {
        keyboard->setEnabled(false);
        // Called directly so that the bindings are read again without building a new scene.
        keyboard->start();
        keyboard->setEnabled(true);
    }
    std::vector<std::string> clicks() const {
        std::vector<std::string> clicked;
        // The prefix is ten characters long, so the rest of the line is the button's name.
        for (const auto& line : Probe::journal)
            if (line.starts_with("click Say ")) clicked.push_back(line.substr(10));
        return clicked;
    }
};

using Clicks = std::vector<std::string>;

TEST_F(PlayKeyboardTest, EachPlayKeyTapsItsButtonOnce) {
    struct Case {
        const char* key;
        const char* button;
    };
    for (const Case& c : {Case{"J", "Jump"}, Case{"R", "Run"}, Case{"F", "Attack"}, Case{"E", "Pick"},
                          Case{"Escape", "Pause"}, Case{"1", "Skill1"}, Case{"3", "Skill3"}, Case{"5", "Skill5"}})
        EXPECT_EQ(tap(c.key), Clicks{c.button}) << c.key;
    // Neither key is bound by default, so nothing may be clicked.
    EXPECT_EQ(tap("Space"), Clicks{});
    EXPECT_EQ(tap("P"), Clicks{});
}

TEST_F(PlayKeyboardTest, AHeldKeyTapsOnce) {
    Input::pressKey("F");
    // The key is not released during these ten frames, so a click per frame would give ten.
    frames(10);
    EXPECT_EQ(std::count(Probe::journal.begin(), Probe::journal.end(), "click Say Attack"), 1);
}

TEST_F(PlayKeyboardTest, KeysIgnoreButtonsAFingerCouldNotTap) {
    buttons["Jump"]->interactable = false;
    EXPECT_EQ(tap("J"), Clicks{}) << "cooling down";
    buttons["Run"]->gameObject().setActive(false);
    EXPECT_EQ(tap("R"), Clicks{}) << "hidden";
    covers[1]->setActive(true);
    EXPECT_EQ(tap("2"), Clicks{}) << "skill 2 locked";
    // The lock holds for skill 2 alone; its neighbour still answers.
    EXPECT_EQ(tap("1"), Clicks{"Skill1"});
    Time::setTimeScale(0.0f);
    EXPECT_EQ(tap("F"), Clicks{}) << "paused";
    Time::setTimeScale(1.0f);
    // Exactly one click: the press made during the pause is not saved up and delivered now.
    EXPECT_EQ(tap("F"), Clicks{"Attack"});
}

TEST_F(PlayKeyboardTest, EscapeOpensThePauseAndClosesIt) {
    EXPECT_EQ(tap("Escape"), Clicks{"Pause"}) << "playing";
    // The Pause button here only notes its click, so time has to be stopped by hand.
    Time::setTimeScale(0.0f);
    EXPECT_EQ(tap("Escape"), Clicks{"Resume"}) << "paused";
    EXPECT_EQ(press("start"), Clicks{"Resume"}) << "paused, on the pad";
    buttons["Resume"]->gameObject().setActive(false);
    // The Pause button is still showing, yet a stopped game must not click it either.
    EXPECT_EQ(tap("Escape"), Clicks{}) << "paused with no pause dialog showing";
}

TEST_F(PlayKeyboardTest, EachPadButtonTapsItsButtonOnce) {
    struct Case {
        const char* padButton;
        const char* button;
    };
    for (const Case& c : {Case{"south", "Jump"}, Case{"east", "Run"}, Case{"west", "Attack"}, Case{"north", "Pick"},
                          Case{"start", "Pause"}, Case{"leftshoulder", "Skill1"}, Case{"rightshoulder", "Skill2"},
                          Case{"dpleft", "Skill3"}, Case{"dpup", "Skill4"}, Case{"dpright", "Skill5"}})
        EXPECT_EQ(press(c.padButton), Clicks{c.button}) << c.padButton;
    EXPECT_EQ(press("dpdown"), Clicks{});
    covers[1]->setActive(true);
    // The lock applies to the pad just as it does to the keys.
    EXPECT_EQ(press("rightshoulder"), Clicks{}) << "skill 2 locked";
}

TEST_F(PlayKeyboardTest, ARebindingTakesEffectWhenPlayStartsAndAClashSwaps) {
    // Jump starts on J and Attack on F, so giving F to Jump hands J to Attack. On the pad Attack
    // takes south from Jump, which gets west in return. The two devices are changed separately.
    ASSERT_TRUE(PlayBindings::rebind(PlayBindings::Device::Keyboard, "Jump", "F"));
    ASSERT_TRUE(PlayBindings::rebind(PlayBindings::Device::Pad, "Attack", "south"));
    EXPECT_EQ(tap("J"), Clicks{"Jump"}) << "read at start only, so the old keys hold until then";
    restartKeyboard();
    EXPECT_EQ(tap("F"), Clicks{"Jump"});
    EXPECT_EQ(tap("J"), Clicks{"Attack"}) << "attack took jump's old key";
    EXPECT_EQ(press("south"), Clicks{"Attack"});
    EXPECT_EQ(press("west"), Clicks{"Jump"});
    PlayBindings::resetToDefaults();
    // The reset, like a rebinding, only counts once the keyboard has started again.
    restartKeyboard();
    EXPECT_EQ(tap("J"), Clicks{"Jump"});
    EXPECT_EQ(press("west"), Clicks{"Attack"});
}

}  // namespace
}  // namespace fen::test
