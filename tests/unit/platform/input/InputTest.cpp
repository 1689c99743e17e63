/*
 * Checks how keys, virtual buttons and axes change from frame to frame. A press, release or tap is
 * only a request until Input::beginFrame takes it in; held, down and up then tell how the new
 * frame differs from the one before. This state is global, so the fixture resets it before and
 * after each case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/VirtualButtons.h"

namespace fen::test {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::reset(); }
    void TearDown() override { Input::reset(); }
};

// Compared as a whole, so a list of these pins down each frame in order, along with the flags that
// must stay false.
struct Edges {
    bool held;
    bool down;
    bool up;
    bool operator==(const Edges&) const = default;
};

Edges keyEdges(const char* name) { return {Input::getKey(name), Input::getKeyDown(name), Input::getKeyUp(name)}; }
Edges buttonEdges(const char* name) {
    return {VirtualButtons::getButton(name), VirtualButtons::getButtonDown(name), VirtualButtons::getButtonUp(name)};
}

TEST_F(InputTest, TapIsHeldForExactlyOneFrame) {
    ASSERT_TRUE(Input::tapKey("Space"));
    EXPECT_EQ(keyEdges("Space"), (Edges{false, false, false})) << "requests wait for the next frame";
    std::vector<Edges> seen;
    for (int frame = 0; frame < 3; ++frame) {
        Input::beginFrame();
        seen.push_back(keyEdges("Space"));
    }
    // Held and down come together in the first frame and up follows in the next, although no
    // release was asked for.
    EXPECT_EQ(seen, (std::vector<Edges>{{true, true, false}, {false, false, true}, {false, false, false}}));
}

TEST_F(InputTest, HeldKeyHasOneDownEdgeAndOneUpEdge) {
    Input::pressKey("P");
    std::vector<Edges> seen;
    for (int frame = 0; frame < 4; ++frame) {
        // Asked for before the frame begins, so the up edge falls in frame 2 itself, with the key
        // no longer held.
        if (frame == 2) Input::releaseKey("P");
        Input::beginFrame();
        seen.push_back(keyEdges("P"));
    }
    EXPECT_EQ(seen, (std::vector<Edges>{
                        {true, true, false}, {true, false, false}, {false, false, true}, {false, false, false}}));
}

TEST_F(InputTest, VirtualButtonsHaveTheSameEdges) {
    EXPECT_EQ(buttonEdges("Jump"), (Edges{false, false, false})) << "a button nobody set is released";
    VirtualButtons::setButton("Jump", true);
    std::vector<Edges> seen;
    for (int frame = 0; frame < 3; ++frame) {
        if (frame == 2) VirtualButtons::setButton("Jump", false);
        Input::beginFrame();
        seen.push_back(buttonEdges("Jump"));
    }
    EXPECT_EQ(seen, (std::vector<Edges>{{true, true, false}, {true, false, false}, {false, false, true}}));
    EXPECT_FALSE(VirtualButtons::getButton("jump")) << "names are exact";
}

TEST_F(InputTest, KeyNamesAreAFixedSet) {
    for (const char* name : {"Space", "P", "Escape", "A", "Z", "0", "9", "Left", "Right", "Up", "Down", "F12",
                             "LeftShift", "Return", "Tab"})
        EXPECT_TRUE(Input::isKnownKey(name)) << name;
    // There are no aliases and case counts: the key is "Return", not "Enter". An unknown name is
    // refused with false.
    for (const char* name : {"space", "F1", "AA", "", "Enter"}) {
        EXPECT_FALSE(Input::isKnownKey(name)) << name;
        EXPECT_FALSE(Input::pressKey(name)) << name;
    }
    EXPECT_FALSE(Input::setAxis("Mouse Z", 1.0f));
    // A refused axis reads as 0, not as the value offered.
    EXPECT_EQ(Input::getAxis("Mouse Z"), 0.0f);
}

struct AxisCase {
    const char* axis;
    float held;
    std::vector<const char*> keys;
    float expected;
};

TEST_F(InputTest, AxesSumHeldValueAndKeysClamped) {
    // A direction key adds or takes off 1 and the sum is kept within -1 to 1: 0.25 with A is
    // -0.75, and 0.5 with Right is 1.5 cut to 1. W and Up together still give 1. The mouse axes
    // take nothing from these keys and are not cut at 1, so 3 with D stays 3.
    const std::vector<AxisCase> cases{
        {"Horizontal", 0.0f, {}, 0.0f},        {"Horizontal", 0.0f, {"D"}, 1.0f},
        {"Horizontal", 0.0f, {"Left"}, -1.0f}, {"Horizontal", 0.0f, {"A", "D"}, 0.0f},
        {"Horizontal", 0.25f, {"A"}, -0.75f},  {"Horizontal", 0.5f, {"Right"}, 1.0f},
        {"Horizontal", -3.0f, {}, -1.0f},      {"Vertical", 0.0f, {"W", "Up"}, 1.0f},
        {"Vertical", 0.0f, {"S"}, -1.0f},      {"Vertical", -0.5f, {"W"}, 0.5f},
        {"Vertical", 0.0f, {"D"}, 0.0f},       {"Mouse X", 3.0f, {"D"}, 3.0f},
        {"Mouse Y", -0.5f, {"S"}, -0.5f},
    };
    for (const auto& c : cases) {
        // Keys stay down until released, so without this the keys of one entry would add to the
        // next.
        Input::reset();
        Input::setAxis(c.axis, c.held);
        for (const char* key : c.keys) Input::pressKey(key);
        Input::beginFrame();
        std::string label = std::string(c.axis) + " held " + std::to_string(c.held);
        for (const char* key : c.keys) label += std::string(" + ") + key;
        EXPECT_FLOAT_EQ(Input::getAxis(c.axis), c.expected) << label;
    }
}

TEST_F(InputTest, ResetReleasesEverything) {
    Input::pressKey("W");
    Input::setAxis("Mouse X", 2.0f);
    VirtualButtons::setButton("Fire", true);
    Input::beginFrame();
    Input::reset();
    EXPECT_EQ(keyEdges("W"), (Edges{false, false, false}));
    EXPECT_EQ(Input::getAxis("Vertical"), 0.0f);
    EXPECT_EQ(Input::getAxis("Mouse X"), 0.0f);
    EXPECT_FALSE(VirtualButtons::getButton("Fire"));
    Input::beginFrame();
    // The reset must also forget that W was held in the frame before; otherwise this frame would
    // see held turn into released and report an up edge.
    EXPECT_EQ(keyEdges("W"), (Edges{false, false, false})) << "no release edge after a reset";
}

}  // namespace
}  // namespace fen::test
