// The real gameplay scene in a window under Xvfb: after a few seconds of a level played by the
// autoplayer, every pixel of the world below the horizon has something drawn on it (its depth is
// nearer than the far plane): ground runs to the horizon in every environment and quality.

#include <gtest/gtest.h>

#include <sstream>

#include <glm/gtc/matrix_inverse.hpp>

#include "app/autoplay/Autoplayer.h"
#include "app/session/GameSession.h"
#include "game/state/ProgressKeys.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/WindowPresenter.h"
#include "platform/runtime/ScratchFolder.h"

namespace fen {
namespace {

struct Play {
    int level;
    int environment;
    int quality;
};

class GroundToTheHorizonTest : public ::testing::TestWithParam<Play> {};

// Pixels whose view ray points more than a degree below the horizon and meet nothing.
std::vector<glm::ivec2> backgroundBelowTheHorizon(const std::vector<float>& depth, glm::ivec2 size,
                                                  const ViewCamera& view) {
    glm::mat4 toWorld = glm::inverse(view.projection * view.view);
    std::vector<glm::ivec2> found;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            glm::vec2 ndc((static_cast<float>(x) + 0.5f) / static_cast<float>(size.x) * 2.0f - 1.0f,
                          (static_cast<float>(y) + 0.5f) / static_cast<float>(size.y) * 2.0f - 1.0f);
            glm::vec4 near = toWorld * glm::vec4(ndc, -1.0f, 1.0f), far = toWorld * glm::vec4(ndc, 1.0f, 1.0f);
            glm::vec3 ray = glm::normalize(glm::vec3(far) / far.w - glm::vec3(near) / near.w);
            bool belowHorizon = ray.y < -0.0175f;
            if (belowHorizon && depth[static_cast<std::size_t>(y) * size.x + x] >= 1.0f) found.push_back({x, y});
        }
    }
    return found;
}

TEST_P(GroundToTheHorizonTest, NoBackgroundBelowTheHorizon) {
    const Play& play = GetParam();
    ASSERT_TRUE(WindowPresenter::displayAvailable());
    ScratchFolder folder;
    GameSession session({folder.path(), false, false});
    WindowPresenter presenter({1280, 720, false});
    session.runtime().setRenderStep([&] { presenter.present(); });
    Prefs::setInt(keys::CurrentLevel, play.level);
    Prefs::setInt(keys::ENV, play.environment);
    QualitySettings::setQualityLevel(play.quality);
    session.runtime().loadScene(Runtime::gameplayScene);
    Autoplayer player;
    for (int frame = 0; frame < 60 * 2; ++frame) {
        presenter.pollEvents(false);
        if (!player.finished()) player.step();
        session.frame(1.0f / 60.0f);
    }
    player.letGo();
    glm::ivec2 size{0};
    std::vector<float> depth = presenter.worldDepth(size);
    session.runtime().setRenderStep({});
    if (depth.empty()) GTEST_SKIP() << "this GL cannot read depth back";
    auto background = backgroundBelowTheHorizon(depth, size, presenter.worldView());
    std::ostringstream where;
    for (std::size_t i = 0; i < background.size() && i < 5; ++i)
        where << " (" << background[i].x << ", " << background[i].y << ")";
    EXPECT_TRUE(background.empty()) << background.size() << " pixels of background below the horizon, as at"
                                    << where.str();
}

INSTANTIATE_TEST_SUITE_P(Levels, GroundToTheHorizonTest,
                         ::testing::Values(Play{9, 2, 1}, Play{16, 3, 3}, Play{21, 1, 2}), [](const auto& info) {
                             const Play& p = info.param;
                             return "Level" + std::to_string(p.level) + "Environment" + std::to_string(p.environment) +
                                    "Quality" + std::to_string(p.quality);
                         });

}  // namespace
}  // namespace fen
