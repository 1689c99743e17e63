// The game's own screens at every UI scale the settings offer, in the common window sizes: every
// control a tap reaches at 100 % is still wholly on the window and still reached by a tap at its
// middle, so a larger scale never pushes a button off the window or under another.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/console/SessionHost.h"
#include "game/gameplay/GameplayHandlerScript.h"
#include "game/minimap/MinimapController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Runtime.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/ScratchFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiHitMap.h"

namespace fen::test {
namespace {

constexpr float scaleStep = 1.0f / 64.0f;

struct Screen {
    int scene;
    const char* shown;     // a panel to open on the scene ("" for the scene as it opens)
    bool playing = false;  // the objective confirmed, the level under way
};

const Screen screens[] = {
    {0, ""},
    {0, "/Canvas/ShopPanel"},
    {0, "/Canvas/UpgradePanel"},
    {0, "/Canvas/StatsPanel"},
    {0, "/Canvas/SettingsPanel"},
    {0, "/Canvas/OptionsPanel"},
    {0, "/Canvas/ControlsPanel"},
    {0, "/Canvas/EnvPanel"},
    {0, "/Canvas/LevelPanel"},
    {0, "/Canvas/WolfPanel"},
    {0, "/Canvas/GiftDialog"},
    {0, "/Canvas/NameDialog"},
    {0, "/Canvas/BuyDialog"},
    {0, "/Canvas/NotEnoughCashDialog"},
    {0, "/Canvas/QuestBoard/QuestPanel"},
    {1, ""},
    {1, "", true},
    {1, "/Canvas/PauseDialog"},
    {1, "/Canvas/CompleteDialog"},
    {1, "/Canvas/FailDialog"},
};

const glm::vec2 windows[] = {{1280, 720}, {1600, 900}, {1920, 1080}, {1366, 768}, {2560, 1080}, {1280, 1024}};

class UiScaleLayoutTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    SessionHost host{folder.path()};

    void TearDown() override { Canvas::setUiScale(1.0f); }

    void open(const Screen& screen) {
        host.prefs().setInt("MainMenuAnim", 1);
        host.prefs().setInt("Tutorial", 1);
        host.prefs().setString("Name", "Luna");
        host.runtime().loadScene(screen.scene);
        // A level: past its fade from black and the typing of its objective, up to the button.
        for (int i = 0; i < (screen.scene == 1 ? 512 : 2); ++i) host.frame(scaleStep);
        if (screen.playing) {
            auto* game = findObjectOfType<GameplayHandlerScript>();
            ASSERT_NE(game, nullptr);
            game->ObjectiveOkBtnClicked();
            for (int i = 0; i < 64; ++i) host.frame(scaleStep);
        }
        if (*screen.shown == 0) return;
        GameObject* panel = host.runtime().activeScene()->findByPath(screen.shown);
        ASSERT_NE(panel, nullptr) << screen.shown;
        for (GameObject* o = panel; o; o = o->parent()) o->setActive(true);
        host.frame(scaleStep);
    }
};

std::vector<GameObject*> reachableControls(const UiHitMap& map) {
    std::vector<GameObject*> found;
    for (const UiHitMap::Element& e : map.elements())
        if (e.takesTaps && map.reachable(*e.object)) found.push_back(e.object);
    return found;
}

TEST_F(UiScaleLayoutTest, EveryControlStaysOnTheWindowAndUnderItsTapAtEveryScale) {
    for (const Screen& screen : screens) {
        open(screen);
        if (HasFatalFailure()) return;
        for (glm::vec2 window : windows) {
            Canvas::setUiScale(1.0f);
            UiHitMap full;
            full.build(window);
            std::vector<GameObject*> controls = reachableControls(full);
            EXPECT_FALSE(controls.empty()) << "scene " << screen.scene << " " << screen.shown;
            for (float scale : {0.8f, 1.25f, 1.5f}) {
                Canvas::setUiScale(scale);
                UiHitMap map;
                map.build(window);
                for (GameObject* control : controls) {
                    std::string where = control->path() + " at " + std::to_string(scale) + " in " +
                                        std::to_string(int(window.x)) + " x " + std::to_string(int(window.y));
                    const UiHitMap::Box* box = map.boxOf(*control);
                    ASSERT_NE(box, nullptr) << where;
                    EXPECT_TRUE(box->min.x >= -0.5f && box->min.y >= -0.5f && box->max.x <= window.x + 0.5f &&
                                box->max.y <= window.y + 0.5f)
                        << where << " is off the window: " << box->min.x << "," << box->min.y << " " << box->max.x
                        << "," << box->max.y;
                    EXPECT_TRUE(map.reachable(*control)) << where << " is under something else";
                }
            }
        }
    }
}

// The radar's place on the play screen grows with it and keeps clear of its controls and bars.
TEST_F(UiScaleLayoutTest, TheRadarKeepsClearOfThePlayScreenAtEveryScale) {
    host.prefs().setInt("CurrentLevel", 21);
    open({1, "", true});
    auto* minimap = findObjectOfType<MinimapController>();
    ASSERT_TRUE(minimap && minimap->frame);
    GameObject* vitals = host.runtime().activeScene()->findByPath("/Canvas/PlayScreen/Vitals");
    ASSERT_NE(vitals, nullptr);
    for (glm::vec2 window : windows) {
        Canvas::setUiScale(1.0f);
        UiHitMap full;
        full.build(window);
        std::vector<GameObject*> neighbours = reachableControls(full);
        neighbours.push_back(vitals);
        for (float scale : {1.0f, 1.25f, 1.5f}) {
            Canvas::setUiScale(scale);
            UiHitMap map;
            map.build(window);
            const UiHitMap::Box* radar = map.boxOf(*minimap->frame);
            ASSERT_NE(radar, nullptr);
            for (GameObject* other : neighbours) {
                const UiHitMap::Box* box = map.boxOf(*other);
                ASSERT_NE(box, nullptr) << other->path();
                glm::vec2 low = glm::max(box->min, radar->min), high = glm::min(box->max, radar->max);
                bool meet = high.x - low.x > 0.1f && high.y - low.y > 0.1f;
                EXPECT_FALSE(meet) << other->path() << " on the radar at " << scale << " in " << window.x << " x "
                                   << window.y;
            }
        }
    }
}

// A dialog with room on the window is drawn at the scale asked for.
TEST_F(UiScaleLayoutTest, ADialogWithRoomGrowsByTheWholeScale) {
    open({0, "/Canvas/BuyDialog"});
    GameObject* yes = host.runtime().activeScene()->findByPath("/Canvas/BuyDialog/YesBtn");
    ASSERT_NE(yes, nullptr);
    UiHitMap map;
    map.build({1280, 720});
    float width = map.boxOf(*yes)->max.x - map.boxOf(*yes)->min.x;
    Canvas::setUiScale(1.5f);
    map.build({1280, 720});
    EXPECT_NEAR(map.boxOf(*yes)->max.x - map.boxOf(*yes)->min.x, width * 1.5f, 0.01f);
}

}  // namespace
}  // namespace fen::test
