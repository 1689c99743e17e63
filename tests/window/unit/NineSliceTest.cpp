/*
 * Checks the nine pieces a bordered picture is cut into, both where they land on the screen and
 * which part of the picture each one takes. The pieces come row by row, so a piece's index is row
 * * 3 + column: 0, 2, 6 and 8 are the corners and 4 is the middle.
 */
#include <gtest/gtest.h>

#include "platform/render/NineSlice.h"

namespace fen::test {
namespace {

float area(const UiRect& r) { return r.size().x * r.size().y; }

TEST(NineSliceTest, CornersKeepTheirSizeWhileEdgesAndMiddleStretch) {
    struct Case {
        UiRect rect;
        float border;
    };
    // The last case is the limit: a 40 x 40 rectangle with a border of 20 leaves the edges no
    // length and the middle no size.
    for (const Case& c :
         {Case{{{10, 20}, {310, 100}}, 16}, Case{{{0, 0}, {1280, 720}}, 24}, Case{{{5, 5}, {45, 45}}, 20}}) {
        auto parts = NineSlice::layout(c.rect, c.border, 0.3f);
        for (std::size_t corner : {0u, 2u, 6u, 8u})
            EXPECT_EQ(parts[corner].screen.size(), glm::vec2(c.border)) << corner;
        EXPECT_EQ(parts[0].screen.min, c.rect.min);
        EXPECT_EQ(parts[8].screen.max, c.rect.max);
        EXPECT_EQ(parts[1].screen.size().x, c.rect.size().x - 2 * c.border);
        EXPECT_EQ(parts[3].screen.size().y, c.rect.size().y - 2 * c.border);
        float covered = 0.0f;
        for (const SlicePart& p : parts) covered += area(p.screen);
        // For the first case, 300 x 80 with a border of 16, the corners give 1024, the top and
        // bottom 8576, the sides 1536 and the middle 12864, together 24000.
        EXPECT_FLOAT_EQ(covered, area(c.rect));
        // Neighbours share their edges: no gap, no overlap.
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 2; ++column)
                EXPECT_EQ(parts[row * 3 + column].screen.max.x, parts[row * 3 + column + 1].screen.min.x);
    }
}

TEST(NineSliceTest, ThePictureIsCutAtItsBordersInTheSameOrder) {
    // The picture's border is a fraction of its own, apart from the 20 on the screen: 0.25 cuts it
    // at 0.25 and 0.75 on both axes.
    auto parts = NineSlice::layout({{0, 0}, {200, 100}}, 20, 0.25f);
    EXPECT_EQ(parts[0].uvMin, glm::vec2(0.0f));
    EXPECT_EQ(parts[0].uvMax, glm::vec2(0.25f));
    EXPECT_EQ(parts[4].uvMin, glm::vec2(0.25f));
    EXPECT_EQ(parts[4].uvMax, glm::vec2(0.75f));
    EXPECT_EQ(parts[8].uvMax, glm::vec2(1.0f));
    EXPECT_EQ(parts[2].uvMin, glm::vec2(0.75f, 0.0f));
    EXPECT_EQ(parts[6].uvMin, glm::vec2(0.0f, 0.75f));
}

TEST(NineSliceTest, ASmallRectangleGetsHalfItsSizeAsBorderSoCornersNeverOverlap) {
    // The border is limited on each axis by itself: half of 30 is 15 and half of 10 is 5, both
    // below 16, which leaves the middle no area.
    auto parts = NineSlice::layout({{0, 0}, {30, 10}}, 16, 0.3f);
    EXPECT_EQ(parts[0].screen.size(), glm::vec2(15, 5));
    EXPECT_EQ(parts[8].screen.size(), glm::vec2(15, 5));
    EXPECT_EQ(area(parts[4].screen), 0.0f);
    auto empty = NineSlice::layout({{4, 4}, {4, 4}}, 16, 0.3f);
    for (const SlicePart& p : empty) EXPECT_EQ(area(p.screen), 0.0f);
}

}  // namespace
}  // namespace fen::test
