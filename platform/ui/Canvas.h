#pragma once
// Canvas: the root of a screen layout; its RectTransforms scale to the reference resolution.

#include <glm/glm.hpp>

#include "platform/core/ComponentRegistry.h"

namespace fen {

class Canvas : public Component {
public:
    glm::vec2 referenceResolution{1280.0f, 720.0f};
    int sortingOrder = 0;

    static void reflect(Reflection<Canvas>& r);
};

}  // namespace fen
