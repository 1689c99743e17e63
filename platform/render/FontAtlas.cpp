#include "platform/render/FontAtlas.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

namespace fen {

namespace {

// DejaVu covers what the game writes; anything else shows as the replacement mark.
Uint32 drawable(TTF_Font* font, char32_t c) {
    if (c == 0xFFFD || TTF_GlyphIsProvided32(font, static_cast<Uint32>(c))) return static_cast<Uint32>(c);
    return 0xFFFD;
}

}  // namespace

FontAtlas::FontAtlas(std::filesystem::path fontFile, bool withTextures) : file(std::move(fontFile)), textures(withTextures) {
    if (!std::filesystem::exists(file)) throw std::runtime_error("font not found: " + file.string());
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
}

FontAtlas::~FontAtlas() {
    for (auto& [px, s] : sizes) {
        for (auto& page : s.pages) glDeleteTextures(1, &page.texture);
        TTF_CloseFont(s.font);
    }
    TTF_Quit();
}

FontAtlas::Size& FontAtlas::size(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 4, 400);
    auto it = sizes.find(pixelSize);
    if (it != sizes.end()) return it->second;
    Size s;
    s.font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!s.font) throw std::runtime_error(std::string("cannot open the font: ") + TTF_GetError());
    return sizes.emplace(pixelSize, std::move(s)).first->second;
}

float FontAtlas::advance(char32_t c, int pixelSize) {
    Size& s = size(pixelSize);
    auto it = s.advances.find(c);
    if (it != s.advances.end()) return it->second;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, step = 0;
    TTF_GlyphMetrics32(s.font, drawable(s.font, c), &minX, &maxX, &minY, &maxY, &step);
    return s.advances.emplace(c, static_cast<float>(step)).first->second;
}

float FontAtlas::lineHeight(int pixelSize) { return static_cast<float>(TTF_FontLineSkip(size(pixelSize).font)); }

const GlyphImage& FontAtlas::glyph(char32_t c, int pixelSize) {
    Size& s = size(pixelSize);
    auto it = s.glyphs.find(c);
    if (it != s.glyphs.end()) return it->second;
    return s.glyphs.emplace(c, render(s, c)).first->second;
}

FontAtlas::Page& FontAtlas::pageFor(Size& s, int w, int h) {
    if (!s.pages.empty()) {
        Page& p = s.pages.back();
        if (p.x + w > pageSize) {
            p.x = 0;
            p.y += p.rowHeight + 1;
            p.rowHeight = 0;
        }
        if (p.y + h <= pageSize) return p;
    }
    Page page;
    glGenTextures(1, &page.texture);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    std::vector<std::uint8_t> clear(static_cast<std::size_t>(pageSize) * pageSize, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, pageSize, pageSize, 0, GL_RED, GL_UNSIGNED_BYTE, clear.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    s.pages.push_back(page);
    return s.pages.back();
}

GlyphImage FontAtlas::render(Size& s, char32_t c) {
    GlyphImage image;
    if (!textures || c == ' ' || c == '\n') return image;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(s.font, drawable(s.font, c), SDL_Color{255, 255, 255, 255});
    if (!rendered) return image;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return image;
    int w = std::min(surface->w, pageSize), h = std::min(surface->h, pageSize);
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < w; ++x) coverage[static_cast<std::size_t>(y) * w + x] = row[x * 4 + 3];
    }
    SDL_FreeSurface(surface);
    Page& page = pageFor(s, w, h);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, page.x, page.y, w, h, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
    image.texture = page.texture;
    image.uvMin = glm::vec2(page.x, page.y) / static_cast<float>(pageSize);
    image.uvMax = glm::vec2(page.x + w, page.y + h) / static_cast<float>(pageSize);
    image.size = glm::vec2(w, h);
    page.x += w + 1;
    page.rowHeight = std::max(page.rowHeight, h);
    return image;
}

}  // namespace fen
