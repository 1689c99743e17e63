/*
 * Checks that heights set on Ground, as a grid or a function, are read back correctly and that a
 * malformed grid changes nothing; the field is static state, so each test ends with a reset.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/Ground.h"
#include "platform/runtime/Log.h"

namespace fen::test {
namespace {

class GroundTest : public ::testing::Test {
protected:
    void TearDown() override { Ground::reset(); }
};

TEST_F(GroundTest, GridInterpolatesAndHoldsItsEdges) {
    // Two columns along x (10, 12), three rows along z (-4, -2, 0).
    Ground::setHeightField(Ground::Grid{10.0f, -4.0f, 2.0f, 2, 3, {0, 2, 4, 6, 8, 8}});
    struct Case {
        float x, z, height;
    };
    // Heights are listed along x first, row by row: (11, -3) lies amid 0, 2, 4 and 6 and gives 3.
    // Points outside take the nearest edge value.
    for (const Case c : std::vector<Case>{{10, -4, 0},
                                          {12, -4, 2},
                                          {11, -4, 1},
                                          {11, -3, 3},
                                          {12, 0, 8},
                                          {10, -1, 6},
                                          {0, -100, 0},
                                          {50, 50, 8},
                                          {11, 9, 8}})
        EXPECT_FLOAT_EQ(Ground::heightAt(c.x, c.z), c.height) << c.x << ", " << c.z;
    Ground::reset();
    EXPECT_EQ(Ground::heightAt(11, -3), 0.0f);
}

TEST_F(GroundTest, MisshapenGridIsRefusedAndTheFieldKept) {
    Ground::setHeightField([](float x, float) { return x; });
    Log::setEcho(false);
    Log::setRecording(true);
    Log::clear();
    // Three heights cannot fill two by two, and a spacing of 0 is refused too; the height of 3 at
    // x = 3 below shows the earlier function still answers.
    Ground::setHeightField(Ground::Grid{0.0f, 0.0f, 1.0f, 2, 2, {1, 2, 3}});
    Ground::setHeightField(Ground::Grid{0.0f, 0.0f, 0.0f, 1, 1, {1}});
    EXPECT_EQ(Log::count("Ground height grid refused"), 2u);
    Log::setRecording(false);
    Log::setEcho(true);
    EXPECT_EQ(Ground::heightAt(3, 7), 3.0f);
}

}  // namespace
}  // namespace fen::test
