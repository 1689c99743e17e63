#include "platform/ui/Canvas.h"

#include <algorithm>

namespace fen {

void Canvas::onEnable() { liveCanvases.push_back(this); }

void Canvas::onDisable() { std::erase(liveCanvases, this); }

void Canvas::reflect(Reflection<Canvas>& r) {
    r.field("referenceResolution", &Canvas::referenceResolution).field("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace fen
