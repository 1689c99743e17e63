/*
 * Turns characters into metrics and texture rectangles on demand, keeping the results in one Size
 * record per pixel size. A request finds or creates its Size, answers from its maps where it can,
 * and otherwise opens the font, measures or renders, and sets changed. Rendered coverage reaches a
 * page through place(), and coverage loaded from the cache through placeKept(); both get their
 * spots from reserve(). The constructor loads the cache before any request and the destructor
 * writes it back. With textures on, a GL context must be current for glyph requests and for
 * destruction.
 */
#include "platform/render/FontAtlas.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/runtime/CacheFile.h"

namespace fen {

namespace {

constexpr const char* cacheName = "glyphs.bin";

// DejaVu covers what the game writes; anything else shows as the replacement mark.
Uint32 drawable(TTF_Font* font, char32_t c) {
    // The mark itself passes without a check, as there is nothing further to fall back on.
    if (c == 0xFFFD || TTF_GlyphIsProvided32(font, static_cast<Uint32>(c))) return static_cast<Uint32>(c);
    return 0xFFFD;
}

// Appends raw bytes in the machine's own order, with no tags or padding between values, so Reader
// must ask for the same types in the same sequence.
class Writer {
public:
    template <class T>
    void put(T value) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
        out.insert(out.end(), bytes, bytes + sizeof(T));
    }
    // Overload resolution prefers this to the template for a byte vector; the template would write
    // the vector object instead of its contents. No length is written, so the caller puts the
    // dimensions first.
    void put(const std::vector<std::uint8_t>& bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }
    std::vector<std::uint8_t> out;
};

// Reads the cached atlas; every read is checked against what is left, so a damaged payload ends
// the reading instead of running past it.
class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& in) : in(in) {}
    template <class T>
    bool get(T& value) {
        // at never passes in.size(), so this unsigned subtraction cannot wrap.
        if (in.size() - at < sizeof(T)) return false;
        // Values lie at arbitrary offsets, so they are copied out rather than read through a cast
        // pointer, which could be misaligned.
        std::memcpy(&value, in.data() + at, sizeof(T));
        at += sizeof(T);
        return true;
    }
    bool get(std::vector<std::uint8_t>& bytes, std::size_t count) {
        if (in.size() - at < count) return false;
        bytes.assign(in.begin() + static_cast<std::ptrdiff_t>(at),
                     in.begin() + static_cast<std::ptrdiff_t>(at + count));
        at += count;
        return true;
    }
    bool atEnd() const { return at == in.size(); }

private:
    // A reference, so the payload must outlive the reader.
    const std::vector<std::uint8_t>& in;
    std::size_t at = 0;
};

// A page's pixels (all of it, one byte a pixel), replacing what it held.
void fillPage(GLuint texture, glm::ivec2 size, const std::uint8_t* pixels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlyphImage imageAt(GLuint texture, glm::ivec2 at, int w, int h, glm::ivec2 pageSize) {
    GlyphImage image;
    image.texture = texture;
    // Divides by the page's real size, since pages differ in height. A 256 by 50 glyph at (512,
    // 50) on a 1024 by 200 page gets uvMin (0.5, 0.25) and uvMax (0.75, 0.5).
    image.uvMin = glm::vec2(at) / glm::vec2(pageSize);
    image.uvMax = glm::vec2(at + glm::ivec2(w, h)) / glm::vec2(pageSize);
    image.size = glm::vec2(w, h);
    return image;
}

}  // namespace

FontAtlas::FontAtlas(std::filesystem::path fontFile, bool withTextures)
    : file(std::move(fontFile)), textures(withTextures) {
    // Both checks throw before there is anything to release, which matters because the destructor
    // does not run after a failed constructor.
    if (!std::filesystem::exists(file)) throw std::runtime_error("font not found: " + file.string());
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    if (textures) loadCache();
}

FontAtlas::~FontAtlas() {
    // The cache is written while sizes is still whole. Fonts are then closed before TTF_Quit(), as
    // they belong to the library it shuts down.
    if (changed && textures) storeCache();
    for (auto& [px, s] : sizes) {
        for (auto& page : s.pages) glDeleteTextures(1, &page.texture);
        if (s.font) TTF_CloseFont(s.font);
    }
    TTF_Quit();
}

// The font file's name, length and time: another or a changed font renders afresh.
std::string FontAtlas::cacheKey() const {
    // With an error code these calls report failure without throwing; a failed one just puts a
    // different value into the key.
    std::error_code error;
    auto length = std::filesystem::file_size(file, error);
    auto time = std::filesystem::last_write_time(file, error);
    // The page size is part of the key because loadCache() accepts glyphs up to that size.
    return "glyphs " + std::filesystem::absolute(file, error).string() + " " + std::to_string(length) + " " +
           std::to_string(time.time_since_epoch().count()) + " page " + std::to_string(pageSize);
}

// Everything is read into a local map that replaces sizes only when the payload ends exactly where
// the data does. On any earlier return sizes stays empty and glyphs are rendered as they are asked
// for.
void FontAtlas::loadCache() {
    auto payload = CacheFile::load(cacheName, cacheKey());
    if (!payload) return;
    Reader in(*payload);
    std::map<int, Size> read;
    std::uint32_t sizeCount = 0;
    if (!in.get(sizeCount)) return;
    for (std::uint32_t i = 0; i < sizeCount; ++i) {
        std::int32_t px = 0;
        std::uint32_t advanceCount = 0, glyphCount = 0;
        Size s;
        // The range is the one size() clamps to, so an entry outside it could never be looked up;
        // a repeated size also rejects the payload.
        if (!in.get(px) || px < 4 || px > 400 || read.contains(px) || !in.get(s.lineSkip) || !in.get(advanceCount))
            return;
        for (std::uint32_t a = 0; a < advanceCount; ++a) {
            std::uint32_t c = 0;
            float step = 0.0f;
            if (!in.get(c) || !in.get(step)) return;
            s.advances[c] = step;
        }
        if (!in.get(glyphCount)) return;
        for (std::uint32_t g = 0; g < glyphCount; ++g) {
            std::uint32_t c = 0;
            std::uint16_t w = 0, h = 0;
            Coverage coverage;
            // reserve() relies on these limits: a glyph wider or taller than a page would fit
            // nowhere.
            if (!in.get(c) || !in.get(w) || !in.get(h) || w == 0 || h == 0 || w > pageSize || h > pageSize) return;
            coverage.width = w;
            coverage.height = h;
            if (!in.get(coverage.pixels, static_cast<std::size_t>(w) * h)) return;
            s.coverage[c] = std::move(coverage);
        }
        read.emplace(px, std::move(s));
    }
    if (in.atEnd()) sizes = std::move(read);
}

// The order and widths of the fields must mirror loadCache(). Glyph sides fit 16 bits because
// render() caps them at pageSize.
void FontAtlas::storeCache() const {
    Writer out;
    out.put(static_cast<std::uint32_t>(sizes.size()));
    for (const auto& [px, s] : sizes) {
        out.put(static_cast<std::int32_t>(px));
        out.put(s.lineSkip);
        out.put(static_cast<std::uint32_t>(s.advances.size()));
        for (const auto& [c, step] : s.advances) {
            out.put(static_cast<std::uint32_t>(c));
            out.put(step);
        }
        out.put(static_cast<std::uint32_t>(s.coverage.size()));
        for (const auto& [c, coverage] : s.coverage) {
            out.put(static_cast<std::uint32_t>(c));
            out.put(static_cast<std::uint16_t>(coverage.width));
            out.put(static_cast<std::uint16_t>(coverage.height));
            out.put(coverage.pixels);
        }
    }
    CacheFile::store(cacheName, cacheKey(), out.out);
}

// Creates the record on first use. Requests for 2 and 4 pixels share one entry after clamping, and
// std::map keeps the returned reference valid when other sizes are added.
FontAtlas::Size& FontAtlas::size(int pixelSize) { return sizes[std::clamp(pixelSize, 4, 400)]; }

// Opens the font at the first real need and keeps it until the destructor, so a size served wholly
// from the cache never gets here.
TTF_Font* FontAtlas::fontOf(Size& s, int pixelSize) {
    if (s.font) return s.font;
    s.font = TTF_OpenFont(file.c_str(), std::clamp(pixelSize, 4, 400));
    if (!s.font) throw std::runtime_error(std::string("cannot open the font: ") + TTF_GetError());
    return s.font;
}

float FontAtlas::advance(char32_t c, int pixelSize) {
    Size& s = size(pixelSize);
    auto it = s.advances.find(c);
    if (it != s.advances.end()) return it->second;
    TTF_Font* font = fontOf(s, pixelSize);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, step = 0;
    TTF_GlyphMetrics32(font, drawable(font, c), &minX, &maxX, &minY, &maxY, &step);
    changed = true;
    // Stored under the character asked for, even when the replacement mark was measured, so the
    // next request is answered by the lookup above.
    return s.advances.emplace(c, static_cast<float>(step)).first->second;
}

float FontAtlas::lineHeight(int pixelSize) {
    Size& s = size(pixelSize);
    // Negative means not measured yet.
    if (s.lineSkip < 0.0f) {
        s.lineSkip = static_cast<float>(TTF_FontLineSkip(fontOf(s, pixelSize)));
        changed = true;
    }
    return s.lineSkip;
}

// Kept glyphs must be placed before the lookup, or they would be rendered a second time. Empty
// results are stored too, so a blank or failed character is not tried again. The reference
// survives later insertions, as unordered_map does not move its elements.
const GlyphImage& FontAtlas::glyph(char32_t c, int pixelSize) {
    Size& s = size(pixelSize);
    if (!s.keptPlaced) placeKept(s);
    auto it = s.glyphs.find(c);
    if (it != s.glyphs.end()) return it->second;
    return s.glyphs.emplace(c, render(s, pixelSize, c)).first->second;
}

// Every glyph the cache kept for a size goes onto its pages at once, each page in one upload and only
// as tall as its glyphs (and a blank row) need: placed one by one as the text asks for them, a
// software GL waits at each for what it has drawn so far. It runs before the size's first glyph, so
// every page it writes is one it opened.
void FontAtlas::placeKept(Size& s) {
    s.keptPlaced = true;
    std::vector<std::pair<char32_t, Spot>> spots;
    // All spots are taken before any page is cut to height: reserve() tests against page.height,
    // which is still the full 1024 here.
    for (const auto& [c, coverage] : s.coverage) spots.emplace_back(c, reserve(s, coverage.width, coverage.height));
    // A last row at y = 62 that is 30 high gives a height of 93. Later glyphs can still join that
    // row if they are at most 31 high; otherwise reserve() opens a full-height page.
    for (Page& page : s.pages) page.height = std::min(pageSize, page.y + page.rowHeight + 1);
    std::vector<std::vector<std::uint8_t>> sheets(s.pages.size());
    for (const auto& [c, spot] : spots) {
        const Coverage& coverage = s.coverage.at(c);
        const Page& page = s.pages[spot.page];
        std::vector<std::uint8_t>& sheet = sheets[spot.page];
        // The first glyph of a page sizes its sheet and zeroes it, leaving the gaps blank; for
        // later glyphs the size is unchanged and nothing happens.
        sheet.resize(static_cast<std::size_t>(pageSize) * page.height);
        for (int row = 0; row < coverage.height; ++row)
            std::memcpy(sheet.data() + static_cast<std::size_t>(spot.at.y + row) * pageSize + spot.at.x,
                        coverage.pixels.data() + static_cast<std::size_t>(row) * coverage.width,
                        static_cast<std::size_t>(coverage.width));
        s.glyphs.emplace(c, imageAt(page.texture, spot.at, coverage.width, coverage.height, {pageSize, page.height}));
    }
    for (std::size_t i = 0; i < s.pages.size(); ++i)
        fillPage(s.pages[i].texture, {pageSize, s.pages[i].height}, sheets[i].data());
}

// Fills the last page in rows from left to right, leaving a blank pixel after each glyph and below
// each row so that linear filtering does not pick up a neighbour. With x = 1000 and a row 30 high,
// a glyph 30 wide would end at 1030, so it starts a new row at x = 0, 31 further down. Earlier
// pages are not searched again.
FontAtlas::Spot FontAtlas::reserve(Size& s, int w, int h) {
    if (!s.pages.empty()) {
        Page& last = s.pages.back();
        if (last.x + w > pageSize) {
            last.x = 0;
            last.y += last.rowHeight + 1;
            last.rowHeight = 0;
        }
    }
    // Tested after the row break, because a new row may be what pushes the glyph past the bottom.
    const bool opened = s.pages.empty() || s.pages.back().y + h > s.pages.back().height;
    if (opened) {
        Page page;
        glGenTextures(1, &page.texture);
        s.pages.push_back(page);
    }
    Page& p = s.pages.back();
    // The page is given by index, since a later push_back may move the pages in memory.
    Spot spot{s.pages.size() - 1, {p.x, p.y}, opened};
    p.x += w + 1;
    p.rowHeight = std::max(p.rowHeight, h);
    return spot;
}

GlyphImage FontAtlas::render(Size& s, int pixelSize, char32_t c) {
    // An empty image has texture 0 and zero size; spaces and line breaks need no pixels.
    if (!textures || c == ' ' || c == '\n') return {};
    TTF_Font* font = fontOf(s, pixelSize);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, drawable(font, c), SDL_Color{255, 255, 255, 255});
    if (!rendered) return {};
    // RGBA32 fixes the byte order in memory on any machine, so coverage, which blended rendering
    // puts in alpha, is byte 3 of each pixel.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return {};
    Coverage coverage;
    coverage.width = std::min(surface->w, pageSize);
    coverage.height = std::min(surface->h, pageSize);
    coverage.pixels.resize(static_cast<std::size_t>(coverage.width) * coverage.height);
    for (int y = 0; y < coverage.height; ++y) {
        // Rows are stepped by pitch, as a surface may pad them beyond four bytes a pixel.
        const auto* row =
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < coverage.width; ++x)
            coverage.pixels[static_cast<std::size_t>(y) * coverage.width + x] = row[x * 4 + 3];
    }
    SDL_FreeSurface(surface);
    // Returning here keeps zero-sized coverage out of the cache, where loadCache() would reject
    // the whole payload for it.
    if (coverage.pixels.empty()) return {};
    changed = true;
    return place(s, s.coverage.emplace(c, std::move(coverage)).first->second);
}

GlyphImage FontAtlas::place(Size& s, const Coverage& coverage) {
    const int w = coverage.width, h = coverage.height;
    Spot spot = reserve(s, w, h);
    const Page& page = s.pages[spot.page];
    // A new page needs storage before glTexSubImage2D can write into it, and zeros so that the
    // area around its glyphs reads as blank.
    if (spot.opened)
        fillPage(page.texture, {pageSize, page.height},
                 std::vector<std::uint8_t>(static_cast<std::size_t>(pageSize) * page.height, 0).data());
    glBindTexture(GL_TEXTURE_2D, page.texture);
    // Glyph rows are tightly packed: with GL's default alignment of 4, a glyph 13 wide would be
    // read as if its rows were 16 bytes apart.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, spot.at.x, spot.at.y, w, h, GL_RED, GL_UNSIGNED_BYTE, coverage.pixels.data());
    return imageAt(page.texture, spot.at, w, h, {pageSize, page.height});
}

}  // namespace fen
