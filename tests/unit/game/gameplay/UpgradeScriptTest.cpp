/*
 * Checks that a model gains a fixed amount of scale per frame until it meets a limit chosen by the
 * stored level, and then sits on that limit exactly. growFrom() stores the level before the scene
 * is built, adds the script to a model of the given scale and counts frames until isupgrade turns
 * false.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/gameplay/UpgradeScript.h"
#include "game/state/ProgressKeys.h"
#include "tests/unit/game/gameplay/EventsFixture.h"

namespace fen::test {
namespace {

class UpgradeScriptTest : public EventsFixture {
protected:
    UpgradeScript* growth = nullptr;

    // Shows the cut-scene model at `scale` with the level stored, and counts the frames it grows.
    int growFrom(int level, float scale, float sceneLimit = 0.9f) {
        Prefs::setInt(keys::CurrentLevel, level);
        loadBuilt([&](Scene& s) {
            GameObject& model = s.createRoot("UpgradeScene").createChild("Growing Cub");
            model.transform().setLocalScale(glm::vec3(scale));
            growth = &model.addComponent<UpgradeScript>();
            // The level may replace this value: levels 2, 3 and 4 end with 0.6, 0.7 and 0.8, while
            // level 9 ends with the 0.9 set here.
            growth->limit = sceneLimit;
        });
        // The frame that loads the scene grows it once already.
        int grown = 1;
        // The cap ends the loop if growth never finishes; the frame count then fails the
        // comparison instead of hanging the run.
        while (growth->isupgrade && grown < 1000) {
            frames(1);
            ++grown;
        }
        return grown;
    }
};

struct GrowthCase {
    int level;
    float start;
    float limit;
    int frames;
};

TEST_F(UpgradeScriptTest, TheModelGrowsByFramesToExactlyTheLevelsLimit) {
    // One step is 0.003. From 0.5 to 0.6 takes 0.1 / 0.003 = 33.3, so 34 frames; a distance of
    // 0.15 takes 50 and 0.3 takes 100.
    const std::vector<GrowthCase> cases{
        {2, 0.5f, 0.6f, 34},
        {3, 0.6f, 0.7f, 34},
        {4, 0.65f, 0.8f, 50},
        {9, 0.6f, 0.9f, 100},
    };
    for (const GrowthCase& c : cases) {
        int grown = growFrom(c.level, c.start);
        EXPECT_EQ(grown, c.frames) << "level " << c.level;
        EXPECT_EQ(growth->limit, c.limit) << "level " << c.level;
        EXPECT_EQ(growth->transform().localScale(), glm::vec3(c.limit)) << "level " << c.level;
    }
}

TEST_F(UpgradeScriptTest, AModelAlreadyAtItsLimitGrowsOneStepAndTakesTheLimit) {
    // 0.75 is above level 3's limit, so the first step ends the growth and brings the scale down
    // to 0.7.
    EXPECT_EQ(growFrom(3, 0.75f), 1);
    EXPECT_EQ(growth->transform().localScale(), glm::vec3(0.7f));
    frames(5);
    EXPECT_EQ(growth->transform().localScale(), glm::vec3(0.7f)) << "idle once grown";
}

TEST_F(UpgradeScriptTest, GrowthCountsFramesNotSeconds) {
    Prefs::setInt(keys::CurrentLevel, 3);
    loadBuilt([&](Scene& s) {
        GameObject& model = s.createRoot("Growing Cub");
        model.transform().setLocalScale(glm::vec3(0.6f));
        growth = &model.addComponent<UpgradeScript>();
    });
    // Two frames of a full second follow the loading frame, which makes three steps: 0.6 + 3 *
    // 0.003 = 0.609.
    runtime->frame(1.0f);
    runtime->frame(1.0f);
    EXPECT_FLOAT_EQ(growth->transform().localScale().x, 0.6f + 3 * 0.003f) << "three frames, whatever their length";
}

}  // namespace
}  // namespace fen::test
