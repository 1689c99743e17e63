/*
 * Keeps a framebuffer with one colour texture for the screens, and works out which parts of the
 * window they cover. begin must come before drawing the screens; it leaves its framebuffer and
 * viewport set, so the caller has to bind its own target afterwards. coveredTiles needs no GL
 * state.
 */
#include "platform/render/ScreenLayer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/ColourTexture.h"

namespace fen {

ScreenLayer::~ScreenLayer() { release(); }

void ScreenLayer::release() {
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (colour) glDeleteTextures(1, &colour);
    // Zeroed so that a second release does nothing and begin knows it has to create them again.
    fbo = colour = 0;
}

void ScreenLayer::begin(glm::ivec2 size) {
    size = glm::max(size, glm::ivec2(1));
    if (size != pixels || !fbo) {
        release();
        pixels = size;
        // Laid pixel on pixel: nearest keeps it exact.
        colour = makeColourTexture(size, GL_NEAREST);
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, pixels.x, pixels.y);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

std::vector<UiRect> ScreenLayer::coveredTiles(const std::vector<UiRect>& boxes, glm::ivec2 screen) {
    // Rounded up, so a partial tile at the edge counts: 100 pixels give (100 + 7) / 8 = 13 tiles.
    const glm::ivec2 tiles = (glm::max(screen, glm::ivec2(1)) + glm::ivec2(tile - 1)) / tile;
    std::vector<char> covered(static_cast<std::size_t>(tiles.x) * static_cast<std::size_t>(tiles.y), 0);
    const glm::vec2 last(screen - 1);
    for (const UiRect& box : boxes) {
        if (box.max.x <= 0.0f || box.max.y <= 0.0f || box.min.x >= static_cast<float>(screen.x) ||
            box.min.y >= static_cast<float>(screen.y) || box.max.x <= box.min.x || box.max.y <= box.min.y)
            continue;
        // Both ends are inclusive tile numbers. A box from x = 3 to 16 covers tiles 0 to 1: its
        // last pixel is 15, and 15 / 8 = 1.
        glm::ivec2 from = glm::ivec2(glm::clamp(box.min, glm::vec2(0.0f), last)) / tile;
        // A box's far edge belongs to the pixel before it.
        glm::ivec2 to = glm::ivec2(glm::clamp(glm::ceil(box.max) - 1.0f, glm::vec2(0.0f), last)) / tile;
        for (int y = from.y; y <= to.y; ++y) std::fill_n(covered.begin() + y * tiles.x + from.x, to.x - from.x + 1, 1);
    }
    std::vector<UiRect> runs;
    for (int y = 0; y < tiles.y; ++y) {
        for (int x = 0; x < tiles.x;) {
            if (!covered[static_cast<std::size_t>(y * tiles.x + x)]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < tiles.x && covered[static_cast<std::size_t>(y * tiles.x + end)]) ++end;
            glm::vec2 min(static_cast<float>(x * tile), static_cast<float>(y * tile));
            // The last tile may reach past the screen (13 × 8 = 104 on a width of 100), so the run
            // is cut back to it.
            glm::vec2 max = glm::min(glm::vec2(static_cast<float>(end * tile), static_cast<float>((y + 1) * tile)),
                                     glm::vec2(screen));
            runs.push_back({min, max});
            x = end;
        }
    }
    return runs;
}

}  // namespace fen
