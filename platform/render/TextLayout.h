#pragma once
// TextLayout: breaks a text into lines that fit its rectangle and places each character. Words wrap
// at spaces (a word longer than the width is broken), "\n" starts a line, and the alignment places
// the block. Colour tags (<color=red>…</color>, <color=#RRGGBB[AA]>) colour their span; <b>, <i> and
// <size=…> are read and dropped. When the text does not fit, the size shrinks until it does (down to
// a floor), so nothing is cut off.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/ui/Text.h"

namespace fen {

// Character widths and line spacing at a pixel size (the font, or a stand-in in tests).
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float advance(char32_t c, int pixelSize) = 0;
    virtual float lineHeight(int pixelSize) = 0;
};

struct PlacedGlyph {
    char32_t character;
    glm::vec2 position;  // top-left of the character's line box, pixels from the rectangle's top-left
    Color color;
};

struct TextBlock {
    int pixelSize = 0;
    std::vector<PlacedGlyph> glyphs;
    int lines = 0;
};

class TextLayout {
public:
    static constexpr int smallestSize = 8;

    // Lays out `text` inside a box of `box` pixels at `pixelSize`, shrinking as needed.
    static TextBlock layout(const std::string& text, int pixelSize, glm::vec2 box, TextAnchor alignment,
                            const Color& color, FontMetrics& metrics);

    struct Run {
        char32_t character;
        Color color;
    };
    // The characters of a text with its colour tags applied (UTF-8 in; bad bytes become U+FFFD).
    static std::vector<Run> parse(const std::string& text, const Color& color);
};

}  // namespace fen
