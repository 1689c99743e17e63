// A notice shown inside a dialog's panel dims everything of the dialog around it: no control of the
// dialog is drawn over the dim or takes a tap, at any UI scale.

#include <gtest/gtest.h>

#include "app/console/SessionHost.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/engine/Runtime.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/ScratchFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiHitMap.h"

namespace fen::test {
namespace {

// A 64th of a second is exact in binary floating point, so adding up frames gathers no rounding
// error.
constexpr float step = 1.0f / 64.0f;

TEST(NoticeOverDialogTest, TheCalendarsControlsStayUnderItsNoticesDim) {
    ScratchFolder folder;
    SessionHost host{folder.path()};
    // The preferences are set before the menu is loaded, so they are in place for whatever reads
    // them during the load or the two frames after it.
    host.prefs().setInt("MainMenuAnim", 1);
    host.prefs().setInt("Tutorial", 1);
    host.prefs().setString("Name", "Luna");
    host.runtime().loadScene(Runtime::mainMenuScene);
    host.frame(step);
    host.frame(step);
    Scene& menu = *host.runtime().activeScene();
    GameObject* calendar = menu.findByPath("/Canvas/CalendarDialog");
    ASSERT_NE(calendar, nullptr);
    // With the dialog hidden, the checks for unreachable buttons below would prove nothing.
    ASSERT_TRUE(calendar->activeInHierarchy());
    for (const char* notice : {"CollectedNotice", "AllWolvesNotice"}) {
        GameObject* shown = calendar->findChild(notice);
        ASSERT_NE(shown, nullptr) << notice;
        shown->setActive(true);
        host.frame(step);
        for (float scale : {1.0f, 1.5f}) {
            Canvas::setUiScale(scale);
            // The map is built anew after the scale is set, so that it describes the layout at
            // this scale.
            UiHitMap map;
            map.build({1280, 720});
            // The notice's own button has to stay reachable; otherwise a map in which nothing can
            // be tapped would pass the checks below.
            EXPECT_TRUE(map.reachable(*shown->findChild("OkBtn"))) << notice;
            for (const UiHitMap::Element& e : map.elements()) {
                bool inNotice = false;
                // Climbs from the element to the root: it belongs to the notice if it is the
                // notice or has it among its ancestors.
                for (GameObject* o = e.object; o; o = o->parent()) inNotice = inNotice || o == shown;
                if (!inNotice && e.object->getComponent<Button>()) {
                    EXPECT_FALSE(map.reachable(*e.object)) << e.object->path() << " over the " << notice;
                }
            }
        }
        // The scale is set on the class, not on one canvas, so it goes back to 1 before anything
        // else runs. Hiding the notice lets the next one be tested alone.
        Canvas::setUiScale(1.0f);
        shown->setActive(false);
        host.frame(step);
    }
}

}  // namespace
}  // namespace fen::test
