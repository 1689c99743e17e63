#include <gtest/gtest.h>

#include "platform/graphics/Camera.h"
#include "tests/unit/platform/runtime/RuntimeFixture.h"

namespace fen::test {
namespace {

class CameraTest : public RuntimeFixture {};

// One culling distance a layer, layers 0 to 31: a table of any other length leaves the camera's
// distances as they were and says why in one line.
TEST_F(CameraTest, CullingDistancesTakeOneEntryForEachOfTheThirtyTwoLayers) {
    const std::pair<std::size_t, bool> cases[] = {{0, false}, {31, false}, {32, true}, {33, false}};
    for (const auto& [length, taken] : cases) {
        SCOPED_TRACE(std::to_string(length) + " distances");
        Camera camera;
        Log::clear();
        camera.setLayerCullDistances(std::vector<float>(length, 7.0f));
        EXPECT_EQ(camera.layerCullDistances().size(), 32u);
        EXPECT_EQ(camera.layerCullDistances().front(), taken ? 7.0f : 0.0f);
        EXPECT_EQ(Log::lines().size(), taken ? 0u : 1u);
    }
}

}  // namespace
}  // namespace fen::test
