/*
 * Works out four cut positions along each axis for screen and picture, then pairs neighbouring
 * cuts into nine parts.
 */
#include "platform/render/NineSlice.h"

#include <algorithm>

namespace fen {

std::array<SlicePart, 9> NineSlice::layout(const UiRect& rect, float border, float uvBorder) {
    glm::vec2 size = glm::max(rect.size(), glm::vec2(0.0f));
    // Each axis is limited separately: a 20 x 100 rectangle with border 16 gets 10 across and 16
    // down. The picture's cuts stay put, so the corner images are squeezed.
    glm::vec2 b = glm::min(glm::vec2(std::max(border, 0.0f)), size * 0.5f);
    const float xs[4] = {rect.min.x, rect.min.x + b.x, rect.min.x + size.x - b.x, rect.min.x + size.x};
    const float ys[4] = {rect.min.y, rect.min.y + b.y, rect.min.y + size.y - b.y, rect.min.y + size.y};
    const float uvs[4] = {0.0f, uvBorder, 1.0f - uvBorder, 1.0f};
    std::array<SlicePart, 9> parts;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            parts[static_cast<std::size_t>(row * 3 + column)] = {{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}},
                                                                 {uvs[column], uvs[row]},
                                                                 {uvs[column + 1], uvs[row + 1]}};
    return parts;
}

}  // namespace fen
