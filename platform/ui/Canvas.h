#pragma once
// Canvas: the root of a screen layout; its RectTransforms scale to the reference resolution, fitted
// to the screen (the smaller of the two ratios) and then by the player's UI scale: below 1 the whole
// canvas shrinks, above 1 each of its screens grows as far as it still fits (ScreenZoom).

#include <algorithm>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ComponentRegistry.h"

namespace fen {

class Canvas : public Component {
public:
    glm::vec2 referenceResolution{1280.0f, 720.0f};
    int sortingOrder = 0;

    // The player's UI scale, 0.5 to 1.5 (1: as laid out).
    static void setUiScale(float factor);
    static float uiScale() { return playerScale; }
    // Canvas units to screen units for a screen of `screen` and a canvas of `reference`, before a
    // screen's own zoom.
    static float layoutScale(glm::vec2 screen, glm::vec2 reference);
    // The zoom a screen is asked to grow by (at least 1): the part of the UI scale above 1.
    static float wantedZoom() { return std::max(playerScale, 1.0f); }

    // The live canvases, in the order they became live (scene order at a load).
    static const std::vector<Canvas*>& live() { return liveCanvases; }

    void onEnable() override;
    void onDisable() override;

    static void reflect(Reflection<Canvas>& r);

private:
    static inline std::vector<Canvas*> liveCanvases;
    static inline float playerScale = 1.0f;
};

}  // namespace fen
