#pragma once
// NineSlice: cuts a rectangle into nine parts so that a panel picture stretched over it keeps its
// corners: the four corners `border` pixels square, the edges stretched along their length, the
// middle both ways. A rectangle smaller than two borders gets borders of half its size, so opposite
// corners meet and never overlap.

#include <array>

#include <glm/glm.hpp>

#include "platform/ui/UiRect.h"

namespace fen {

struct SlicePart {
    UiRect screen;
    glm::vec2 uvMin{0.0f}, uvMax{1.0f};
};

class NineSlice {
public:
    // `uvBorder`: the share of the picture's side each of its borders takes (below one half).
    // Parts run row by row from the top-left.
    static std::array<SlicePart, 9> layout(const UiRect& rect, float border, float uvBorder);
};

}  // namespace fen
