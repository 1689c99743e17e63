#pragma once
// UiLayout: where screen elements go. A canvas is scaled so that its reference resolution fits the
// window (the smaller of the two ratios), so nothing laid out for the reference size is cut off at
// another aspect; stretched anchors take up the extra room. Canvas units have y up, as the scene
// files write anchors and positions; pixels have y down.

#include <glm/glm.hpp>

#include "platform/render/UiRect.h"

namespace fen {

class RectTransform;

class UiLayout {
public:
    UiLayout(glm::vec2 screenPixels, glm::vec2 referenceResolution);

    float scale() const { return factor; }
    // The whole canvas, in canvas units.
    UiRect canvasRect() const { return {glm::vec2(0.0f), screen / factor}; }
    // An element's rectangle inside its parent's, in canvas units.
    static UiRect place(const UiRect& parent, const RectTransform& rect);
    UiRect toPixels(const UiRect& canvas) const;
    glm::vec2 toCanvas(glm::vec2 pixel) const;

private:
    glm::vec2 screen;
    float factor;
};

}  // namespace fen
