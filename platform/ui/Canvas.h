#pragma once
// Canvas: the root of a screen layout; its RectTransforms scale to the reference resolution.

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ComponentRegistry.h"

namespace fen {

class Canvas : public Component {
public:
    glm::vec2 referenceResolution{1280.0f, 720.0f};
    int sortingOrder = 0;

    // The live canvases, in the order they became live (scene order at a load).
    static const std::vector<Canvas*>& live() { return liveCanvases; }

    void onEnable() override;
    void onDisable() override;

    static void reflect(Reflection<Canvas>& r);

private:
    static inline std::vector<Canvas*> liveCanvases;
};

}  // namespace fen
