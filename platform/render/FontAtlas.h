#pragma once
// FontAtlas: DejaVu Sans through SDL2_ttf, one font per pixel size, each character rendered once into
// a texture page of its size and kept (so a changing number re-renders nothing). Pages hold the
// coverage in their red channel.

#include <epoxy/gl.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/TextLayout.h"

typedef struct _TTF_Font TTF_Font;

namespace fen {

struct GlyphImage {
    GLuint texture = 0;
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};
    glm::vec2 size{0.0f};  // pixels; drawn at the character's line-box top-left
};

class FontAtlas : public FontMetrics {
public:
    // Opens SDL_ttf; the font file is read at the first use of each size. Throws if it is missing.
    explicit FontAtlas(std::filesystem::path fontFile, bool withTextures = true);
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;
    ~FontAtlas() override;

    float advance(char32_t c, int pixelSize) override;
    float lineHeight(int pixelSize) override;
    const GlyphImage& glyph(char32_t c, int pixelSize);

private:
    static constexpr int pageSize = 1024;

    struct Page {
        GLuint texture = 0;
        int x = 0, y = 0, rowHeight = 0;
    };
    struct Size {
        TTF_Font* font = nullptr;
        std::unordered_map<char32_t, float> advances;
        std::unordered_map<char32_t, GlyphImage> glyphs;
        std::vector<Page> pages;
    };

    Size& size(int pixelSize);
    GlyphImage render(Size& s, char32_t c);
    Page& pageFor(Size& s, int w, int h);

    std::filesystem::path file;
    bool textures;
    std::map<int, Size> sizes;
};

}  // namespace fen
