/*
 * Checks the two steps from an element's anchors to the window: place puts a RectTransform inside
 * its parent's rectangle in canvas units, and a UiLayout converts between those units and pixels.
 * Canvas units start at the bottom left with y growing upwards, while pixels start at the top
 * left, so converting also flips y.
 */
#include <gtest/gtest.h>

#include "platform/render/UiLayout.h"
#include "platform/ui/RectTransform.h"

namespace fen::test {

namespace {

// The RectTransform values of one case, held in a plain struct so the table below can be written
// in braces.
struct Placement {
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
};

Placement rect(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    return {anchorMin, anchorMax, pivot, position, size};
}

TEST(UiLayoutTest, PlacesElementsByAnchorsPivotPositionAndSize) {
    const UiRect parent{{0, 0}, {1280, 720}};
    struct Case {
        Placement p;
        UiRect expected;
    };
    // The size is the span between the anchors plus the given size, and the pivot is the point of
    // the element that the position moves. In the first case the anchor is the corner (0, 720),
    // moved to (20, 700). With the pivot at the top left, the element reaches 240 to the right and
    // 40 down, to y = 660.
    const Case cases[] = {
        // Top-left corner, pivot at its own top-left, 20 in and 20 down.
        {rect({0, 1}, {0, 1}, {0, 1}, {20, -20}, {240, 40}), {{20, 660}, {260, 700}}},
        // Centred by default.
        {rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}), {{590, 335}, {690, 385}}},
        // Stretched over the parent, 6 smaller on each axis.
        {rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-6, -6}), {{3, 3}, {1277, 717}}},
        // Stretched along the bottom edge with a fixed height, pivot at the bottom.
        {rect({0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 28}), {{0, 10}, {1280, 38}}},
        // Bottom-right, pivot at its own bottom-right.
        {rect({1, 0}, {1, 0}, {1, 0}, {-10, 10}, {50, 60}), {{1220, 10}, {1270, 70}}},
    };
    for (const auto& c : cases) {
        RectTransform r;
        r.anchorMin = c.p.anchorMin;
        r.anchorMax = c.p.anchorMax;
        r.pivot = c.p.pivot;
        r.anchoredPosition = c.p.position;
        r.sizeDelta = c.p.size;
        EXPECT_EQ(UiLayout::place(parent, r), c.expected);
    }
}

TEST(UiLayoutTest, TheReferenceResolutionFitsEveryWindowWithoutCutting) {
    struct Case {
        glm::vec2 screen;
        float scale;
        glm::vec2 canvas;
    };
    // The smaller of the two ratios is the scale, and the other axis gets more canvas. For 800 x
    // 600 the ratios are 0.625 and 0.833, so the scale is 0.625 and the canvas is 600 / 0.625 =
    // 960 high. For 2560 x 1080 the height decides, and the width becomes 2560 / 1.5 = 1706.67.
    const Case cases[] = {
        {{1280, 720}, 1.0f, {1280, 720}},
        {{1920, 1080}, 1.5f, {1280, 720}},
        {{800, 600}, 0.625f, {1280, 960}},
        {{2560, 1080}, 1.5f, {1706.67f, 720}},
    };
    for (const auto& c : cases) {
        UiLayout layout(c.screen, {1280, 720});
        EXPECT_FLOAT_EQ(layout.scale(), c.scale);
        EXPECT_NEAR(layout.canvasRect().max.x, c.canvas.x, 0.01f);
        EXPECT_NEAR(layout.canvasRect().max.y, c.canvas.y, 0.01f);
        // The canvas covers the window exactly, with y flipped.
        UiRect pixels = layout.toPixels(layout.canvasRect());
        EXPECT_NEAR(pixels.max.x, c.screen.x, 0.01f);
        EXPECT_NEAR(pixels.max.y, c.screen.y, 0.01f);
    }
}

TEST(UiLayoutTest, PixelsAndCanvasUnitsConvertBothWays) {
    UiLayout layout({800, 600}, {1280, 720});
    // The canvas is 960 high here, so this strip touches the window's top: its upper edge becomes
    // pixel 0 and its lower edge (960 - 940) x 0.625 = 12.5.
    UiRect top{{0, 940}, {100, 960}};
    UiRect pixels = layout.toPixels(top);
    EXPECT_EQ(pixels, (UiRect{{0, 0}, {62.5f, 12.5f}}));
    // The lower right corner in pixels leads back to x = 100 and to the strip's lower edge, y =
    // 940.
    glm::vec2 back = layout.toCanvas({62.5f, 12.5f});
    EXPECT_NEAR(back.x, 100.0f, 1e-4f);
    EXPECT_NEAR(back.y, 940.0f, 1e-4f);
}

}  // namespace

}  // namespace fen::test
