/*
 * Converts between window pixels and canvas units with one scale and one origin per layout. The
 * constructor makes the layout of the whole window, and within derives another over part of it.
 */
#include "platform/render/UiLayout.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenZoom.h"

namespace fen {

UiLayout::UiLayout(glm::vec2 screenPixels, glm::vec2 referenceResolution)
    : screen(glm::max(screenPixels, glm::vec2(1.0f))) {
    base = factor = Canvas::layoutScale(screen, referenceResolution);
    area = screen / factor;
}

UiLayout UiLayout::within(const UiRect& canvas, float zoom) const {
    UiLayout inner;
    inner.screen = screen;
    inner.origin = origin + canvas.min * factor;
    inner.base = base;
    // Multiplying base, not factor, keeps nested zooms from compounding: base 1 and zoom 1.5 turn
    // 1200 units into 800.
    inner.factor = base * zoom;
    inner.area = canvas.size() * factor / inner.factor;
    return inner;
}

UiRect UiLayout::place(const UiRect& parent, const RectTransform& rect) {
    ScreenZoom::Box box = ScreenZoom::place({parent.min, parent.max}, rect);
    return {box.min, box.max};
}

UiRect UiLayout::toPixels(const UiRect& canvas) const {
    glm::vec2 low = origin + canvas.min * factor, high = origin + canvas.max * factor;
    // Flipping y swaps the ends: heights 100 to 200 in a 600-pixel window become 400 to 500.
    return {{low.x, screen.y - high.y}, {high.x, screen.y - low.y}};
}

glm::vec2 UiLayout::toCanvas(glm::vec2 pixel) const {
    return (glm::vec2(pixel.x, screen.y - pixel.y) - origin) / factor;
}

}  // namespace fen
