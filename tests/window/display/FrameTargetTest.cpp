// The small off-screen target of the low render scale, stretched over a real window (xvfb-run in the
// test run): four coloured quarters must land on the window's four quarters the right way up, reach
// every edge, and blend where they meet as a filtered stretch does.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/FrameTarget.h"
#include "platform/render/Window.h"

namespace fen::test {

namespace {

constexpr glm::ivec2 windowSize{1280, 720}, smallSize{64, 36};

struct Quarter {
    const char* name;
    glm::ivec2 at;  // in GL's rows, bottom first
    glm::ivec3 colour;
};

// In the small target's own rows; on screen the first two are the upper half.
const std::vector<Quarter> quarters{
    {"upper left red", {0, 1}, {255, 0, 0}},
    {"upper right green", {1, 1}, {0, 255, 0}},
    {"lower left blue", {0, 0}, {0, 0, 255}},
    {"lower right white", {1, 0}, {255, 255, 255}},
};

class FrameTargetTest : public ::testing::Test {
protected:
    std::unique_ptr<Window> window;

    void SetUp() override {
        if (!Window::displayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
        window = std::make_unique<Window>(Window::Options{windowSize.x, windowSize.y, false, "stretch"});
    }

    // The window's pixel (x from the left, y from the top) after the stretch.
    static glm::ivec3 pixel(const std::vector<std::uint8_t>& rgba, int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * windowSize.x + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

TEST_F(FrameTargetTest, TheSmallTargetCoversTheWholeWindowTheRightWayUpAndFiltered) {
    ASSERT_EQ(window->drawableSize(), windowSize);
    FrameTarget target(window->isEs());
    // The window starts black: whatever the stretch leaves uncovered shows as black.
    FrameTarget::bindWindow(windowSize);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    target.bind(smallSize);
    glEnable(GL_SCISSOR_TEST);
    const glm::ivec2 half = smallSize / 2;
    for (const Quarter& q : quarters) {
        glScissor(q.at.x * half.x, q.at.y * half.y, half.x, half.y);
        glClearColor(static_cast<float>(q.colour.r) / 255.0f, static_cast<float>(q.colour.g) / 255.0f,
                     static_cast<float>(q.colour.b) / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);

    target.stretchOverWindow(windowSize);
    std::vector<std::uint8_t> shown = FrameTarget::readWindow(windowSize);
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(windowSize.x) * windowSize.y * 4);

    const int right = windowSize.x - 1, bottom = windowSize.y - 1;
    for (const Quarter& q : quarters) {
        SCOPED_TRACE(q.name);
        const int x0 = q.at.x ? windowSize.x / 2 : 0, y0 = q.at.y ? 0 : windowSize.y / 2;
        const glm::ivec3 want = q.colour;
        // The quarter's middle, and its outer corner on the window's edge.
        EXPECT_EQ(pixel(shown, x0 + windowSize.x / 4, y0 + windowSize.y / 4), want);
        EXPECT_EQ(pixel(shown, q.at.x ? right : 0, q.at.y ? 0 : bottom), want);
    }
    // Where red meets green on the top edge, the two are blended, about half each.
    glm::ivec3 seam = pixel(shown, windowSize.x / 2, 0);
    EXPECT_NEAR(seam.r, 128, 40);
    EXPECT_NEAR(seam.g, 128, 40);
}

}  // namespace

}  // namespace fen::test
