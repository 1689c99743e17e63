#pragma once
// ScreenLayer: the screens drawn once into a see-through texture the size of the window, kept while
// they stay the same and laid over each new picture of the world, only on the tiles they cover. The
// texture holds colours multiplied by their coverage, so laying it over is the same blend as drawing
// the screens straight over the world, in one pass instead of one per shape and glyph.

#include <epoxy/gl.h>

#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/UiRect.h"

namespace fen {

class ScreenLayer {
public:
    static constexpr int tile = 8;

    ScreenLayer() = default;
    ScreenLayer(const ScreenLayer&) = delete;
    ScreenLayer& operator=(const ScreenLayer&) = delete;
    ~ScreenLayer();

    // (Re)creates the texture when the size changes, binds it for drawing and clears it to nothing.
    void begin(glm::ivec2 size);
    glm::ivec2 size() const { return pixels; }
    GLuint texture() const { return colour; }

    // The rectangles, one per run of tiles in a row, that together cover every box (clipped to
    // the screen, in whole tiles): where laying the layer over can change a pixel.
    static std::vector<UiRect> coveredTiles(const std::vector<UiRect>& boxes, glm::ivec2 screen);

private:
    void release();

    GLuint fbo = 0, colour = 0;
    glm::ivec2 pixels{0};
};

}  // namespace fen
