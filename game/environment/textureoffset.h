#pragma once
// textureoffset: scrolls its renderer's main texture along the horizontal axis at a constant rate.
// The offset follows the time since the game started (scrollSpeed × −t, 0) and is never wrapped.

#include "platform/core/ComponentRegistry.h"
#include "platform/graphics/Renderer.h"

namespace fen {

class textureoffset : public Component {
public:
    // Offset change per second.
    float scrollSpeed = 0.5f;
    // The renderer on the same object, taken when the component starts.
    Ref<Renderer> rend;

    void start() override;
    void update() override;

    static void reflect(Reflection<textureoffset>& r);
};

}  // namespace fen
