/*
 * Replaces one scene file with broken content and checks how the game recovers. A broken gameplay
 * scene falls back to the main menu, while a broken main menu has nothing to fall back to and ends
 * the run with status 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/HeadlessRunner.h"
#include "app/session/GameSession.h"
#include "platform/runtime/ScratchFolder.h"
#include "tests/unit/app/session/ScratchAssets.h"

namespace fen::test {
namespace {

// The rows fail in different ways: a wrong type, a prefab path that climbs out with "..", a number
// beyond the range of a double, extremely deep nesting, and text that is not JSON.
const std::string brokenScenes[] = {
    R"({ "objects": [ { "name": 5 } ] })",
    R"({ "objects": [ { "prefab": "../scenes/MainMenu" } ] })",
    R"({ "objects": [ { "name": "A", "position": [1e400, 0, 0] } ] })",
    std::string(100000, '['),
    "not json at all",
};

TEST(GameSessionTest, ASceneThatFailsToLoadLeadsBackToTheMainMenu) {
    for (const std::string& broken : brokenScenes) {
        // Cut to 60 characters so that the row of 100000 brackets does not flood the output.
        SCOPED_TRACE(broken.substr(0, 60));
        ScratchAssets assets;
        assets.write("scenes/Gameplay.json", broken);
        ScratchFolder data;
        GameSession session({data.path(), false, true});
        session.runtime().loadScene(Runtime::gameplayScene);
        ASSERT_NO_THROW(session.play(1.0f / 64));
        session.play(1.0f / 64);
        // Fatal, because the next line dereferences the scene.
        ASSERT_NE(session.runtime().activeScene(), nullptr);
        EXPECT_EQ(session.runtime().activeScene()->buildIndex(), 0);
    }
}

TEST(GameSessionTest, AMainMenuThatFailsToLoadEndsTheRunWithStatusOne) {
    for (const std::string& broken : brokenScenes) {
        SCOPED_TRACE(broken.substr(0, 60));
        ScratchAssets assets;
        assets.write("scenes/MainMenu.json", broken);
        ScratchFolder data;
        EXPECT_EQ(HeadlessRunner::run(data.path(), 1.0 / 64, 1.0), 1);
    }
}

}  // namespace
}  // namespace fen::test
