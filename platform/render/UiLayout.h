#pragma once
// UiLayout: where screen elements go. A canvas is scaled so that its reference resolution fits the
// window (the smaller of the two ratios), so nothing laid out for the reference size is cut off at
// another aspect; stretched anchors take up the extra room. A screen enlarged by the player's UI
// scale gets a layout of its own over the same pixels (within). Canvas units have y up, as the
// scene files write anchors and positions; pixels have y down.

#include <glm/glm.hpp>

#include "platform/ui/UiRect.h"

namespace fen {

class RectTransform;

class UiLayout {
public:
    UiLayout(glm::vec2 screenPixels, glm::vec2 referenceResolution);

    float scale() const { return factor; }
    // The whole canvas (or screen), in canvas units.
    UiRect canvasRect() const { return {glm::vec2(0.0f), area}; }
    // The layout of a screen that covers `canvas` of this layout, enlarged by `zoom` over the
    // canvas's own scale: the same pixels, fewer and larger canvas units.
    UiLayout within(const UiRect& canvas, float zoom) const;
    // The size of `canvas` at the canvas's own scale, as a screen's zoom is reckoned from.
    glm::vec2 unzoomedSize(const UiRect& canvas) const { return canvas.size() * factor / base; }
    // An element's rectangle inside its parent's, in canvas units.
    static UiRect place(const UiRect& parent, const RectTransform& rect);
    UiRect toPixels(const UiRect& canvas) const;
    glm::vec2 toCanvas(glm::vec2 pixel) const;

private:
    UiLayout() = default;

    glm::vec2 screen{1.0f};
    // Where canvas unit (0, 0) falls, in pixels from the window's bottom-left corner.
    glm::vec2 origin{0.0f};
    glm::vec2 area{1.0f};
    float base = 1.0f;
    float factor = 1.0f;
};

}  // namespace fen
