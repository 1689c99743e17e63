#pragma once
// FontAtlas: DejaVu Sans through SDL2_ttf, one font per pixel size, each character rendered once into
// a texture page of its size and kept (so a changing number re-renders nothing). Pages hold the
// coverage in their red channel. What was rendered is kept in the cache folder (CacheFile) when the
// atlas closes, and the next start builds its pages from there, each page uploaded whole at the first
// glyph asked for in its size: a size opens its font only for a character the cache does not have.

#include <epoxy/gl.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/TextLayout.h"

// NOLINTNEXTLINE(bugprone-reserved-identifier): SDL_ttf's own name for its font, declared as it does.
typedef struct _TTF_Font TTF_Font;

namespace fen {

struct GlyphImage {
    GLuint texture = 0;
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};
    glm::vec2 size{0.0f};  // pixels; drawn at the character's line-box top-left
};

class FontAtlas : public FontMetrics {
public:
    // Opens SDL_ttf and reads the cache; the font file is read at the first use of each size that
    // needs it. Throws if it is missing.
    explicit FontAtlas(std::filesystem::path fontFile, bool withTextures = true);
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;
    // Stores what was rendered in this run, when anything was.
    ~FontAtlas() override;

    float advance(char32_t c, int pixelSize) override;
    float lineHeight(int pixelSize) override;
    const GlyphImage& glyph(char32_t c, int pixelSize);

private:
    static constexpr int pageSize = 1024;

    // A page is pageSize wide; one filled from the cache is only as tall as what it holds.
    struct Page {
        GLuint texture = 0;
        int x = 0, y = 0, rowHeight = 0;
        int height = pageSize;
    };
    // A rendered character's coverage, one byte a pixel, as the cache keeps it.
    struct Coverage {
        int width = 0, height = 0;
        std::vector<std::uint8_t> pixels;
    };
    struct Size {
        TTF_Font* font = nullptr;
        float lineSkip = -1.0f;
        std::unordered_map<char32_t, float> advances;
        std::unordered_map<char32_t, GlyphImage> glyphs;
        std::unordered_map<char32_t, Coverage> coverage;
        std::vector<Page> pages;
        bool keptPlaced = false;
    };
    // Where a glyph goes: a page and the glyph's top-left corner there; `opened` for a page whose
    // texture has a name but no pixels yet.
    struct Spot {
        std::size_t page;
        glm::ivec2 at;
        bool opened;
    };

    Size& size(int pixelSize);
    TTF_Font* fontOf(Size& s, int pixelSize);
    GlyphImage render(Size& s, int pixelSize, char32_t c);
    GlyphImage place(Size& s, const Coverage& coverage);
    void placeKept(Size& s);
    Spot reserve(Size& s, int w, int h);
    std::string cacheKey() const;
    void loadCache();
    void storeCache() const;

    std::filesystem::path file;
    bool textures;
    bool changed = false;
    std::map<int, Size> sizes;
};

}  // namespace fen
