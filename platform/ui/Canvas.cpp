#include "platform/ui/Canvas.h"

#include <algorithm>

namespace fen {

void Canvas::setUiScale(float factor) { playerScale = std::clamp(factor, 0.5f, 1.5f); }

// The layout fills the screen along its tighter side at scale 1, so a larger scale is left to each
// screen, which knows how much room its parts have.
float Canvas::layoutScale(glm::vec2 screen, glm::vec2 reference) {
    glm::vec2 ratios = glm::max(screen, glm::vec2(1.0f)) / glm::max(reference, glm::vec2(1.0f));
    return std::min(ratios.x, ratios.y) * std::min(playerScale, 1.0f);
}

void Canvas::onEnable() { liveCanvases.push_back(this); }

void Canvas::onDisable() { std::erase(liveCanvases, this); }

void Canvas::reflect(Reflection<Canvas>& r) {
    r.field("referenceResolution", &Canvas::referenceResolution).field("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace fen
