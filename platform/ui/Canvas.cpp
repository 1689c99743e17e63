#include "platform/ui/Canvas.h"

namespace fen {

void Canvas::reflect(Reflection<Canvas>& r) {
    r.field("referenceResolution", &Canvas::referenceResolution).field("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace fen
