/*
 * Binds the five layout values to string names in one chained call; their defaults stay with the
 * member declarations.
 */
#include "platform/ui/RectTransform.h"

namespace fen {

void RectTransform::reflect(Reflection<RectTransform>& r) {
    r.field("anchorMin", &RectTransform::anchorMin)
        .field("anchorMax", &RectTransform::anchorMax)
        .field("pivot", &RectTransform::pivot)
        .field("anchoredPosition", &RectTransform::anchoredPosition)
        .field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace fen
