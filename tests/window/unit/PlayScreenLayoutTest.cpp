/*
 * Loads real scenes in a session and compares where their elements end up in windows of several
 * shapes. The fixture loads a scene, runs two frames and finds an element by its path; pixelsOf
 * then turns that element into a pixel rectangle by placing its ancestors from the canvas inwards.
 * The tests demand that the quest button stays off the radar and that the countdown keeps its
 * distance from its label.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/console/SessionHost.h"
#include "game/minimap/MinimapController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Runtime.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/UiLayout.h"
#include "platform/runtime/ScratchFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace fen::test {
namespace {

constexpr float layoutStep = 1.0f / 64.0f;

// Where the screens put an element in a window of `screen` pixels, as they draw it.
UiRect pixelsOf(GameObject& element, glm::vec2 screen) {
    // Gathered from the element upwards, stopping below the nearest canvas, which has no place of
    // its own in the chain because its rectangle comes from the layout.
    std::vector<GameObject*> chain;
    GameObject* canvasObject = nullptr;
    for (GameObject* o = &element; o; o = o->parent()) {
        if (o->getComponent<Canvas>()) {
            canvasObject = o;
            break;
        }
        chain.push_back(o);
    }
    EXPECT_NE(canvasObject, nullptr) << element.path() << " is on no canvas";
    // EXPECT_NE only records the failure, so the function has to leave by itself before it reads
    // the canvas.
    if (!canvasObject) return {};
    UiLayout layout(screen, canvasObject->getComponent<Canvas>()->referenceResolution);
    UiRect rect = layout.canvasRect();
    // Walked backwards, from the outermost ancestor to the element, because each rectangle is
    // placed inside its parent's. An object without a RectTransform hands its parent's rectangle
    // on unchanged.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (const auto* placed = (*it)->getComponent<RectTransform>()) rect = UiLayout::place(rect, *placed);
    return layout.toPixels(rect);
}

// The comparisons are strict, so rectangles that only touch do not overlap: one ending at x = 10
// and one starting there are apart.
bool overlap(const UiRect& a, const UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Windows of the reference shape (16:9), wider ones and narrower ones, since the canvas grows
// along a different axis in each of the last two.
const glm::vec2 windows[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {2560, 1080}, {1280, 1024}, {800, 600}};

class PlayScreenLayoutTest : public ::testing::Test {
protected:
    // Declared before the host, so the folder exists when its path is handed over and outlives the
    // host at the end.
    ScratchFolder folder;
    SessionHost host{folder.path()};

    // The path must name an object of the loaded scene. Preferences that matter to the scene have
    // to be set before this call.
    GameObject& load(int scene, const char* path) {
        host.runtime().loadScene(scene);
        host.frame(layoutStep);
        host.frame(layoutStep);
        GameObject* found = host.runtime().activeScene()->findByPath(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
};

// The radar is drawn in the element the minimap names, on the play screen.
TEST_F(PlayScreenLayoutTest, TheQuestsButtonKeepsClearOfTheRadar) {
    host.prefs().setInt("CurrentLevel", 21);
    GameObject& quests = load(1, "/Canvas/PlayScreen/QuestBtn");
    auto* minimap = findObjectOfType<MinimapController>();
    ASSERT_NE(minimap, nullptr);
    GameObject* radar = minimap->frame.get();
    ASSERT_NE(radar, nullptr) << "the radar has a place on the play screen";
    // As siblings the two are placed inside the same parent rectangle, so their pixels can be
    // compared directly.
    EXPECT_EQ(radar->parent(), quests.parent());
    for (glm::vec2 screen : windows)
        EXPECT_FALSE(overlap(pixelsOf(quests, screen), pixelsOf(*radar, screen)))
            << "in a window of " << screen.x << " x " << screen.y;
}

// "Next day in" and the countdown after it stand apart, on the board of play and the menu's.
TEST_F(PlayScreenLayoutTest, TheCountdownKeepsAGapAfterItsLabel) {
    struct Case {
        int scene;
        const char* panel;
    };
    const Case boards[] = {{1, "/Canvas/QuestBoard/QuestPanel/Panel"}, {0, "/Canvas/QuestBoard/QuestPanel/Panel"}};
    for (const Case& board : boards) {
        GameObject& panel = load(board.scene, board.panel);
        GameObject* label = panel.findChild("NextDay");
        GameObject* timer = panel.findChild("Timer");
        ASSERT_TRUE(label && timer) << board.panel;
        for (glm::vec2 screen : windows) {
            UiRect left = pixelsOf(*label, screen);
            UiRect right = pixelsOf(*timer, screen);
            // The gap is 8 canvas units, turned into pixels by the window's scale: 5 pixels at 800
            // x 600 (scale 0.625) and 12 at 1920 x 1080 (scale 1.5).
            float scale = UiLayout(screen, {1280, 720}).scale();
            EXPECT_GE(right.min.x - left.max.x, 8.0f * scale)
                << "scene " << board.scene << ", a window of " << screen.x << " x " << screen.y;
        }
    }
}

}  // namespace
}  // namespace fen::test
