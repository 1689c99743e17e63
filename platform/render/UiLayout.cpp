#include "platform/render/UiLayout.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace fen {

UiLayout::UiLayout(glm::vec2 screenPixels, glm::vec2 referenceResolution) : screen(glm::max(screenPixels, glm::vec2(1.0f))) {
    factor = Canvas::layoutScale(screen, referenceResolution);
}

UiRect UiLayout::place(const UiRect& parent, const RectTransform& rect) {
    glm::vec2 parentSize = parent.size();
    glm::vec2 anchorLow = parent.min + parentSize * rect.anchorMin;
    glm::vec2 anchorHigh = parent.min + parentSize * rect.anchorMax;
    glm::vec2 size = anchorHigh - anchorLow + rect.sizeDelta;
    glm::vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * rect.pivot + rect.anchoredPosition;
    glm::vec2 low = pivotAt - size * rect.pivot;
    return {low, low + size};
}

UiRect UiLayout::toPixels(const UiRect& canvas) const {
    return {{canvas.min.x * factor, screen.y - canvas.max.y * factor}, {canvas.max.x * factor, screen.y - canvas.min.y * factor}};
}

glm::vec2 UiLayout::toCanvas(glm::vec2 pixel) const { return {pixel.x / factor, (screen.y - pixel.y) / factor}; }

}  // namespace fen
