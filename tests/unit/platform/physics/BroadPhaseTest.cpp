/*
 * Checks that nearby colliders are found through a grid of square cells on the x-z plane, first in
 * whole scenes by their trigger events and then on SpatialGrid alone. In the grid tests a handle
 * is inserted under a CellRange, and the caller passes that same range again to move or remove it.
 * A handle whose range covers more than maxCells is visited by every query, wherever that query
 * lies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "tests/unit/platform/physics/PhysicsFixture.h"

namespace fen::test {
namespace {

using Journal = std::vector<std::string>;

// Pairs that straddle the grid's cell lines (cells of 4 by default), lie on negative coordinates,
// or involve a collider far bigger than a cell.
struct Straddle {
    const char* name;
    glm::vec3 player;
    glm::vec3 trigger;
    glm::vec3 boxSize;
    bool inside;
};

class BroadPhaseTest : public PhysicsFixture, public ::testing::WithParamInterface<Straddle> {};

TEST_P(BroadPhaseTest, FindsPairsWhereverTheyLie) {
    const Straddle& c = GetParam();
    loadBuilt([&](Scene& s) {
        mover(s, "Player", c.player);
        GameObject& trigger = at(s.createRoot("Trigger"), c.trigger);
        auto& box = trigger.addComponent<BoxCollider>();
        box.setSize(c.boxSize);
        box.isTrigger = true;
    });
    // A pair that does not touch must leave the journal quite empty, so a stray event of another
    // kind would fail as well.
    EXPECT_EQ(TriggerLog::journal, c.inside ? Journal{"Player enter Trigger"} : Journal{});
}

// AcrossACellLine and NeighbouringCellsApart differ only in the player's x: the box reaches to
// 3.9, so the player's own extent has to bridge a gap of 0.2 but not one of 0.4. The huge trigger
// reaches 200 each way, which takes in 180 and misses 210.
INSTANTIATE_TEST_SUITE_P(
    Cells, BroadPhaseTest,
    ::testing::Values(Straddle{"AcrossACellLine", {4.1f, 0, 1}, {3.7f, 0, 1}, {0.4f, 1, 0.4f}, true},
                      Straddle{"AcrossACellCorner", {4.1f, 0, 4.1f}, {3.8f, 0, 3.8f}, {0.4f, 1, 0.4f}, true},
                      Straddle{"AcrossTheOrigin", {0.1f, 0, -0.1f}, {-0.2f, 0, 0.2f}, {0.4f, 1, 0.4f}, true},
                      Straddle{"NegativeCells", {-9.0f, 0, -13.0f}, {-9.2f, 0, -12.8f}, {0.4f, 1, 0.4f}, true},
                      Straddle{"NeighbouringCellsApart", {4.3f, 0, 1}, {3.7f, 0, 1}, {0.4f, 1, 0.4f}, false},
                      Straddle{"HugeTriggerAcrossManyCells", {180.0f, 0, -170.0f}, {0, 0, 0}, {400, 10, 400}, true},
                      Straddle{"HugeTriggerMissed", {210.0f, 0, 0}, {0, 0, 0}, {400, 10, 400}, false},
                      Straddle{"AboveTheTrigger", {1, 3, 1}, {1, 0, 1}, {2, 2, 2}, false}),
    [](const auto& info) { return std::string(info.param.name); });

class GridTest : public PhysicsFixture {};

TEST_F(GridTest, PlayerWalkingAcrossManyCellsMeetsEachTriggerOnce) {
    GameObject* player = nullptr;
    loadBuilt([&](Scene& s) {
        player = &mover(s, "Player", {-1, 0, 0});
        // The triggers stand at x = 2, 6 and so on up to 38, one in each cell of 4.
        for (int i = 0; i < 10; ++i) sphereTrigger(s, "T" + std::to_string(i), {i * 4.0f + 2.0f, 0, 0}, 1.0f);
    });
    int enters = 0;
    int exits = 0;
    // The path runs half a metre beside the centres and is about 1.73 m long inside each sphere,
    // so steps of 0.3 cannot skip one. It goes on well past the last sphere, which ends at 39, so
    // that the last exit is seen too.
    for (float x = -1.0f; x < 45.0f; x += 0.3f) {
        player->transform().setPosition({x, 0, 0.5f});
        for (const auto& e : eventsOver(1)) {
            // A find result of 0 means that the line begins with the words, and the comparison
            // then adds 1.
            enters += e.find("Player enter") == 0;
            exits += e.find("Player exit") == 0;
        }
    }
    EXPECT_EQ(enters, 10);
    EXPECT_EQ(exits, 10);
}

TEST(SpatialGridTest, QueryVisitsOnlyNearbyCellsAndForgetsRemovedHandles) {
    SpatialGrid grid(4.0f);
    CellRange near = grid.rangeOf({{1, 0, 1}, {2, 0, 2}});
    CellRange far = grid.rangeOf({{100, 0, 100}, {101, 0, 101}});
    // From 3 to 5 crosses the line at 4, so this range covers cells 0 and 1 on both axes and
    // shares cell 0 with the near range.
    CellRange spanning = grid.rangeOf({{3, 0, 3}, {5, 0, 5}});
    grid.insert(1, near);
    grid.insert(2, far);
    grid.insert(3, spanning);
    auto visited = [&](const CellRange& r) {
        std::vector<std::uint32_t> seen;
        grid.query(r, [&](std::uint32_t h) { seen.push_back(h); });
        // Sorted and stripped of repeats, so the checks depend on which handles are visited and
        // not on their order or on how often each one is.
        std::sort(seen.begin(), seen.end());
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        return seen;
    };
    EXPECT_EQ(visited(near), (std::vector<std::uint32_t>{1, 3}));
    // The point (6, 6) lies in cell 1, which of the three only the spanning handle covers.
    EXPECT_EQ(visited(grid.rangeOf({{6, 0, 6}, {6, 0, 6}})), (std::vector<std::uint32_t>{3}));
    grid.move(3, spanning, far);
    EXPECT_EQ(visited(near), (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(visited(far), (std::vector<std::uint32_t>{2, 3}));
    grid.remove(1, near);
    grid.remove(2, far);
    // Handle 3 is removed with the range it was moved to, not the one it was inserted with. A cell
    // left holding a handle would show in the count below.
    grid.remove(3, far);
    EXPECT_EQ(grid.occupiedCells(), 0u);
}

TEST(SpatialGridTest, AMovedHandleIsOnceInEachCellItNowCoversAndInNoOther) {
    // That is 41 by 41 cells, 1681 in all, enough to exceed maxCells.
    const CellRange oversized{-20, -20, 20, 20};
    struct Case {
        const char* move;
        CellRange from, to;
    };
    const Case cases[] = {
        {"one cell over, overlapping", {0, 0, 1, 1}, {1, 0, 2, 1}},
        {"diagonally, one cell shared", {0, 0, 1, 1}, {1, 1, 2, 2}},
        {"far away", {0, 0, 1, 1}, {5, 5, 5, 6}},
        {"nowhere", {0, 0, 1, 1}, {0, 0, 1, 1}},
        {"grown", {0, 0, 0, 0}, {-1, -1, 1, 1}},
        {"shrunk", {-1, -1, 1, 1}, {1, 1, 1, 1}},
        {"into the oversized list", {0, 0, 1, 1}, oversized},
        {"out of the oversized list", oversized, {2, 2, 3, 3}},
        {"newly placed", {}, {0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SpatialGrid grid(4.0f);
        // A second handle in cell (0, 0) shares that cell with handle 4 in several cases, so a
        // move has to deal with a cell that is not handle 4's alone.
        grid.insert(9, {0, 0, 0, 0});
        grid.insert(4, c.from);
        grid.move(4, c.from, c.to);
        bool everywhere = c.to.cellCount() > SpatialGrid::maxCells;
        // The probes reach past every small range in the table on all sides, so a cell wrongly
        // kept or added next to one is noticed.
        for (std::int32_t x = -3; x <= 7; ++x)
            for (std::int32_t z = -3; z <= 7; ++z) {
                int times = 0;
                // Repeats are counted here and not removed: a handle entered twice in one cell
                // would give 2 and fail.
                grid.query({x, z, x, z}, [&](std::uint32_t h) { times += h == 4; });
                EXPECT_EQ(times, everywhere || c.to.contains(x, z) ? 1 : 0) << c.move << " at " << x << ", " << z;
            }
        grid.remove(4, c.to);
        grid.remove(9, {0, 0, 0, 0});
        EXPECT_EQ(grid.occupiedCells(), 0u) << c.move;
    }
}

// Cells are rounded down on both sides of zero: a cell of 4 holds [0, 4), the one before it [-4, 0).
TEST(SpatialGridTest, CoordinatesRoundDownToTheirCell) {
    struct Case {
        float coordinate;
        std::int32_t cell;
    };
    // Rounding towards zero would be wrong for the negative values: -0.01 would fall in cell 0,
    // and -1000.5 / 4 = -250.125 would give -250 where -251 is right.
    const Case cases[] = {{0.0f, 0},    {3.99f, 0},  {4.0f, 1},      {-0.01f, -1},    {-4.0f, -1},
                          {-4.01f, -2}, {-8.0f, -2}, {1000.5f, 250}, {-1000.5f, -251}};
    SpatialGrid grid(4.0f);
    for (const Case& c : cases) {
        CellRange range = grid.rangeOf({{c.coordinate, 0, c.coordinate}, {c.coordinate, 0, c.coordinate}});
        EXPECT_EQ(range, (CellRange{c.cell, c.cell, c.cell, c.cell})) << c.coordinate;
    }
}

TEST(SpatialGridTest, BrokenOrFarCoordinatesStayOnTheGrid) {
    SpatialGrid grid(4.0f);
    float nan = std::numeric_limits<float>::quiet_NaN();
    float inf = std::numeric_limits<float>::infinity();
    // NaN compares false with everything, so it could slip past a plain range check. It must still
    // end up in exactly one cell.
    CellRange broken = grid.rangeOf({{nan, 0, nan}, {nan, 0, nan}});
    EXPECT_EQ(broken.cellCount(), 1);
    CellRange endless = grid.rangeOf({{-inf, 0, -inf}, {inf, 0, inf}});
    EXPECT_GT(endless.cellCount(), SpatialGrid::maxCells);
    grid.insert(7, endless);
    std::vector<std::uint32_t> seen;
    // 1e30 / 4 is far too large for a 32-bit cell number, so it has to be limited before it is
    // converted. The endless handle is then found, and found once.
    grid.query(grid.rangeOf({{1e30f, 0, 0}, {1e30f, 0, 0}}), [&](std::uint32_t h) { seen.push_back(h); });
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{7}));
}

}  // namespace
}  // namespace fen::test
