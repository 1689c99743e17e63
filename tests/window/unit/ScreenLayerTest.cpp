#include <gtest/gtest.h>

#include <vector>

#include "platform/render/ScreenLayer.h"

namespace fen {
namespace {

// Where the screens' layer is laid over the world: whole tiles under every shape, one rectangle per
// run of tiles in a row, nothing outside the screen.
TEST(ScreenLayerTest, CoversTheTilesUnderTheShapesInRunsPerRow) {
    constexpr float t = ScreenLayer::tile;
    struct Case {
        const char* what;
        std::vector<UiRect> boxes;
        glm::ivec2 screen;
        std::vector<UiRect> runs;
    };
    const Case cases[] = {
        {"nothing drawn", {}, {128, 64}, {}},
        {"inside one tile", {{{1, 2}, {t - 2, t - 1}}}, {128, 64}, {{{0, 0}, {t, t}}}},
        {"a far edge on a tile's border stays in the tile before", {{{0, 0}, {t, t}}}, {128, 64}, {{{0, 0}, {t, t}}}},
        {"across two rows",
         {{{t - 1, t - 1}, {2 * t + 1, t + 1}}},
         {128, 64},
         {{{0, 0}, {3 * t, t}}, {{0, t}, {3 * t, 2 * t}}}},
        {"two shapes apart in a row are two runs",
         {{{1, 1}, {2, 2}}, {{3 * t + 1, 1}, {3 * t + 2, 2}}},
         {128, 64},
         {{{0, 0}, {t, t}}, {{3 * t, 0}, {4 * t, t}}}},
        {"neighbours join into one run",
         {{{1, 1}, {2, 2}}, {{t + 1, 1}, {t + 2, 2}}},
         {128, 64},
         {{{0, 0}, {2 * t, t}}}},
        {"clipped to a screen that ends inside a tile", {{{-50, -50}, {500, t / 2}}}, {100, 40}, {{{0, 0}, {100, t}}}},
        {"off the screen or empty", {{{-20, 5}, {-1, 9}}, {{200, 5}, {300, 9}}, {{5, 5}, {5, 9}}}, {128, 64}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ScreenLayer::coveredTiles(c.boxes, c.screen), c.runs) << c.what;
}

}  // namespace
}  // namespace fen
