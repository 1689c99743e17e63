/*
 * Reads the radar from a real gameplay scene and compares its blips with the animals found by
 * walking the same scene. The fixture loads the level and confirms its objective; the tests then
 * change markers, activity or health directly and read the radar again. No frame runs between a
 * change and the read, so positions stay put and the radar has to look at the scene's present
 * state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/console/SessionHost.h"
#include "app/window/GameRadar.h"
#include "game/creatures/EnemyScript.h"
#include "game/gameplay/GameplayHandlerScript.h"
#include "game/minimap/MinimapMarker.h"
#include "platform/core/Scene.h"
#include "platform/engine/Runtime.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/ScratchFolder.h"

namespace fen::test {
namespace {

constexpr float radarStep = 1.0f / 64.0f;

// The free mode's level on the real gameplay scene, its objective confirmed.
class GameRadarTest : public ::testing::Test {
protected:
    // Declared before the host, which takes its path: members are built in this order and
    // destroyed in reverse, so the folder outlasts the host.
    ScratchFolder folder;
    SessionHost host{folder.path()};
    GameRadar radar;
    RadarView view;

    void SetUp() override {
        // Set before the scene is loaded, so that the level is already chosen when the scene
        // starts.
        host.prefs().setInt("CurrentLevel", 21);
        host.runtime().loadScene(Runtime::gameplayScene);
        host.frame(radarStep);
        host.frame(radarStep);
        ASSERT_NE(GameplayHandlerScript::instance(), nullptr);
        GameplayHandlerScript::instance()->ObjectiveOkBtnClicked();
        host.frame(radarStep);
    }

    // The hunted animals in play, with their markers on (targets) or off.
    std::vector<EnemyScript*> animals(bool marked) {
        // Walks every root's hierarchy and keeps active animals with health left whose marker
        // state matches the one asked for. An animal without a marker component is in neither
        // list.
        std::vector<EnemyScript*> found;
        Scene& scene = *host.runtime().activeScene();
        for (std::size_t i = 0; i < scene.rootCount(); ++i)
            scene.root(i)->forEachInHierarchy([&](GameObject& o) {
                auto* hunted = o.getComponent<EnemyScript>();
                auto* marker = o.getComponent<MinimapMarker>();
                if (hunted && marker && o.activeInHierarchy() && hunted->health > 0.0f && marker->isLive() == marked)
                    found.push_back(hunted);
            });
        return found;
    }

    int blipsAt(const GameObject& object, bool minor) const {
        int n = 0;
        // Exact comparison of positions works because the blip was read from an object that has
        // not moved since. Two animals at one spot would both be counted, so a result of 1 also
        // rules out duplicates.
        for (const RadarBlip& blip : view.blips)
            if (blip.minor == minor && blip.position == object.transform().position()) ++n;
        return n;
    }
};

TEST_F(GameRadarTest, ShowsTargetsAndEveryOtherLivingAnimalAsAMinorDot) {
    // The free mode marks no targets of its own: two of its animals become targets here.
    std::vector<EnemyScript*> unmarked = animals(false);
    ASSERT_GE(unmarked.size(), 3u);
    for (std::size_t i = 0; i < 2; ++i) unmarked[i]->gameObject().getComponent<MinimapMarker>()->setEnabled(true);
    ASSERT_TRUE(radar.read(view));
    // Both lists are taken afresh, since the two animals just marked have moved from one group to
    // the other.
    std::vector<EnemyScript*> targets = animals(true);
    std::vector<EnemyScript*> others = animals(false);
    ASSERT_FALSE(targets.empty());
    ASSERT_FALSE(others.empty()) << "the free mode has animals besides its targets";
    for (EnemyScript* target : targets) EXPECT_EQ(blipsAt(target->gameObject(), false), 1);
    for (EnemyScript* other : others) EXPECT_EQ(blipsAt(other->gameObject(), true), 1);
    std::size_t minor = 0;
    for (const RadarBlip& blip : view.blips) minor += blip.minor ? 1 : 0;
    // The loop above finds a dot for each unmarked animal; equal totals then leave no room for a
    // stray one.
    EXPECT_EQ(minor, others.size()) << "nothing else is drawn as an animal";
    // The faint dots go first, so the targets are drawn over them.
    EXPECT_TRUE(view.blips.front().minor);
    EXPECT_FALSE(view.blips.back().minor);
}

TEST_F(GameRadarTest, AnAnimalThatIsGoneOrDeadLeavesTheRadar) {
    std::vector<EnemyScript*> others = animals(false);
    ASSERT_GE(others.size(), 2u);
    GameObject& hidden = others[0]->gameObject();
    // One animal is hidden and the other only loses its health while its object stays active, so
    // each condition is tested by itself.
    hidden.setActive(false);
    others[1]->health = 0.0f;
    ASSERT_TRUE(radar.read(view));
    EXPECT_EQ(blipsAt(hidden, true), 0);
    EXPECT_EQ(blipsAt(others[1]->gameObject(), true), 0);
    hidden.setActive(true);
    ASSERT_TRUE(radar.read(view));
    EXPECT_EQ(blipsAt(hidden, true), 1) << "shown again, it is back";
}

}  // namespace
}  // namespace fen::test
