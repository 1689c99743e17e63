#include "platform/ui/ScreenZoom.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ModalDialog.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiHitMap.h"
#include "tests/unit/platform/runtime/RuntimeFixture.h"

namespace fen::test {
namespace {

const glm::vec2 window{1280, 720};

// Screens built in code on a 1280 × 720 canvas; parts are placed by an anchor, a pivot at the same
// point of their own, an offset and a size.
class ScreenZoomTest : public RuntimeFixture {
protected:
    GameObject* canvas = nullptr;

    void TearDown() override {
        Canvas::setUiScale(1.0f);
        RuntimeFixture::TearDown();
    }
    void load(const std::function<void()>& build) {
        loadBuilt([&](Scene& s) {
            canvas = &s.createRoot("Canvas");
            canvas->addComponent<Canvas>();
            build();
        });
    }
    // A screen filling `parent`: a layer, or with a dialog on it a screen of its own.
    GameObject& screen(GameObject& parent, const std::string& name, bool dialog) {
        GameObject& o = parent.createChild(name);
        auto& rect = o.addComponent<RectTransform>();
        rect.anchorMin = glm::vec2(0.0f);
        rect.anchorMax = glm::vec2(1.0f);
        rect.sizeDelta = glm::vec2(0.0f);
        if (dialog) o.addComponent<ModalDialog>();
        return o;
    }
    GameObject& part(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
        GameObject& o = parent.createChild(name);
        auto& rect = o.addComponent<RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
        rect.anchoredPosition = offset;
        rect.sizeDelta = size;
        o.addComponent<Image>();
        o.addComponent<Button>();
        return o;
    }
    float zoomOf(const GameObject& s, float wanted) { return ScreenZoom::fit(s, window, wanted); }
};

TEST_F(ScreenZoomTest, ADialogGrowsAsFarAsItFitsTheWindow) {
    struct Case {
        glm::vec2 panel;
        float wanted;
        float zoom;
    };
    const Case cases[] = {
        {{600, 300}, 1.5f, 1.5f},          // room to spare
        {{900, 520}, 1.5f, 720.0f / 520},  // the height runs out first
        {{1200, 300}, 1.25f, 1280.0f / 1200},
        {{1400, 300}, 1.5f, 1.5f},  // never wholly on the window: not held back by it
        {{900, 520}, 0.8f, 0.8f},   // a smaller scale always fits
    };
    for (const Case& c : cases) {
        GameObject* dialog = nullptr;
        load([&] {
            dialog = &screen(*canvas, "Dialog", true);
            part(*dialog, "Panel", {0.5f, 0.5f}, {0, 0}, c.panel);
        });
        EXPECT_NEAR(zoomOf(*dialog, c.wanted), c.zoom, 0.01f) << c.panel.x << " x " << c.panel.y << " at " << c.wanted;
    }
}

TEST_F(ScreenZoomTest, PartsApartAtFullSizeStayApartAndPartsThatTouchedMayGoOnTouching) {
    GameObject* bar = nullptr;
    load([&] {
        bar = &screen(*canvas, "Bar", true);
        // 280 apart at 100 %: they meet when the screen is 1000 units wide.
        part(*bar, "Left", {0, 1}, {0, 0}, {500, 100});
        part(*bar, "Right", {1, 1}, {0, 0}, {500, 100});
        // A badge that overlaps the left part at 100 % already holds nothing back.
        part(*bar, "Badge", {0.5f, 1}, {-150, 0}, {40, 40});
        part(*bar, "Button", {0.5f, 0}, {0, 0}, {200, 100});
    });
    EXPECT_NEAR(zoomOf(*bar, 1.5f), 1.28f, 0.01f);
}

TEST_F(ScreenZoomTest, LayersShareTheZoomOfTheirScreenAndDialogsAreZoomedAlone) {
    struct Case {
        bool dialog;
        float rootZoom;
    };
    for (const Case& c : {Case{false, 1.28f}, Case{true, 1.5f}}) {
        GameObject* upper = nullptr;
        load([&] {
            part(*canvas, "Left", {0, 1}, {0, 0}, {500, 100});
            upper = &screen(*canvas, "Upper", c.dialog);
            part(*upper, "Right", {1, 1}, {0, 0}, {500, 100});
        });
        EXPECT_EQ(ScreenZoom::covers(*upper), c.dialog);
        EXPECT_NEAR(zoomOf(*canvas, 1.5f), c.rootZoom, 0.01f) << (c.dialog ? "dialog" : "layer");
    }
}

TEST_F(ScreenZoomTest, AScreenWithATappableShadeIsADialog) {
    GameObject* page = nullptr;
    GameObject* hud = nullptr;
    load([&] {
        page = &screen(*canvas, "Page", false);
        GameObject& shade = screen(*page, "Shade", false);
        shade.addComponent<Image>();
        shade.addComponent<Button>();
        hud = &screen(*canvas, "Hud", false);
        // A flash over the whole play screen takes no taps: the play screen stays a layer.
        screen(*hud, "Flash", false).addComponent<Image>();
    });
    EXPECT_TRUE(ScreenZoom::covers(*page));
    EXPECT_FALSE(ScreenZoom::covers(*hud));
}

// The hit map lays a zoomed dialog out as it is drawn: larger, in the same place, and a tap at the
// middle of a control reaches it.
TEST_F(ScreenZoomTest, TapsFindTheControlsOfAZoomedScreenWhereTheyAreDrawn) {
    GameObject* ok = nullptr;
    GameObject* corner = nullptr;
    load([&] {
        GameObject& dialog = screen(*canvas, "Dialog", true);
        part(dialog, "Panel", {0.5f, 0.5f}, {0, 0}, {600, 300});
        ok = &part(dialog, "Ok", {0.5f, 0.5f}, {100, -100}, {160, 60});
        corner = &part(*canvas, "Corner", {1, 1}, {-10, -10}, {100, 50});
    });
    Canvas::setUiScale(1.5f);
    UiHitMap map;
    map.build(window);
    const UiHitMap::Box* box = map.boxOf(*ok);
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->min.x, 640 + 1.5f * 20, 0.01f);
    EXPECT_NEAR(box->max.y, 360 - 1.5f * 70, 0.01f);
    EXPECT_NEAR(box->max.x - box->min.x, 240, 0.01f);
    EXPECT_TRUE(map.reachable(*ok));
    // The corner part grows about its corner and stays on the window.
    const UiHitMap::Box* top = map.boxOf(*corner);
    ASSERT_NE(top, nullptr);
    EXPECT_NEAR(top->max.x, 1280 - 15, 0.01f);
    EXPECT_NEAR(top->min.y, 720 - 15 - 75, 0.01f);
}

}  // namespace
}  // namespace fen::test
