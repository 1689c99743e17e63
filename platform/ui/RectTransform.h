#pragma once
// RectTransform: where a screen element sits inside its parent's rectangle: anchors (fractions of
// the parent), a pivot (fraction of its own size), an offset from the anchors and a size.

#include <glm/glm.hpp>

#include "platform/core/ComponentRegistry.h"

namespace fen {

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    static void reflect(Reflection<RectTransform>& r);
};

}  // namespace fen
