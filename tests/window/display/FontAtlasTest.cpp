// The glyph atlas on a real GL context (xvfb-run in the test run): glyphs rendered at one start and
// kept in the cache folder must come back at the next start with the same pixels, wherever they land
// on the pages, and glyphs the cache did not have must go beside them without covering them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/FontAtlas.h"
#include "platform/render/Window.h"
#include "platform/runtime/ScratchFolder.h"
#include "tests/unit/platform/runtime/EnvironmentOverride.h"

namespace fen::test {

namespace {

// A glyph's pixels as its page holds them, read back from the texture.
std::vector<std::uint8_t> pixelsOf(const GlyphImage& image) {
    glm::ivec2 side(0);
    glBindTexture(GL_TEXTURE_2D, image.texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &side.x);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &side.y);
    std::vector<std::uint8_t> page(static_cast<std::size_t>(side.x) * side.y);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RED, GL_UNSIGNED_BYTE, page.data());
    const glm::ivec2 at(image.uvMin * glm::vec2(side) + 0.5f), size(image.size);
    EXPECT_EQ(glm::ivec2(image.uvMax * glm::vec2(side) + 0.5f) - at, size) << "the corners span the glyph's pixels";
    std::vector<std::uint8_t> glyph;
    for (int y = at.y; y < at.y + size.y; ++y)
        for (int x = at.x; x < at.x + size.x; ++x) glyph.push_back(page[static_cast<std::size_t>(y) * side.x + x]);
    return glyph;
}

using Key = std::pair<char32_t, int>;

class FontAtlasTest : public ::testing::Test {
protected:
    std::unique_ptr<Window> window;
    std::unique_ptr<ScratchFolder> cache;
    std::unique_ptr<EnvironmentOverride> cacheHome;

    void SetUp() override {
        if (!Window::displayAvailable()) GTEST_SKIP() << "no display (run under xvfb-run)";
        window = std::make_unique<Window>(Window::Options{320, 200, false, "glyphs"});
        if (window->isEs()) GTEST_SKIP() << "GLES reads no textures back";
        cache = std::make_unique<ScratchFolder>();
        cacheHome = std::make_unique<EnvironmentOverride>("XDG_CACHE_HOME", cache->path().string());
    }

    // Each character of `text` at each size, as the atlas places it.
    static std::map<Key, std::vector<std::uint8_t>> glyphs(FontAtlas& atlas, const std::u32string& text,
                                                           const std::vector<int>& sizes) {
        std::map<Key, std::vector<std::uint8_t>> out;
        for (int px : sizes)
            for (char32_t c : text) {
                const GlyphImage& image = atlas.glyph(c, px);
                EXPECT_NE(image.texture, 0u) << "U+" << std::hex << static_cast<unsigned>(c) << " at " << px;
                out[{c, px}] = pixelsOf(image);
            }
        return out;
    }
};

TEST_F(FontAtlasTest, KeptGlyphsComeBackWithTheirPixelsAndNewOnesGoBesideThem) {
    const std::u32string first = U"Fenhollow0123456789Play!", later = U"Qxz€";
    const std::vector<int> sizes{14, 40, 96};
    std::map<Key, std::vector<std::uint8_t>> rendered;
    {
        FontAtlas fresh(FENHOLLOW_FONT);
        rendered = glyphs(fresh, first, sizes);
    }
    ASSERT_TRUE(std::filesystem::exists(cache->path() / "fenhollow" / "glyphs.bin"));

    FontAtlas kept(FENHOLLOW_FONT);
    // The largest size first and the text backwards: the pages fill in another order than before.
    std::u32string backwards(first.rbegin(), first.rend());
    auto recalled = glyphs(kept, backwards, {96, 40, 14});
    auto added = glyphs(kept, later, sizes);
    auto again = glyphs(kept, first, sizes);
    for (const auto& [key, pixels] : rendered) {
        SCOPED_TRACE("U+" + std::to_string(static_cast<unsigned>(key.first)) + " at " + std::to_string(key.second));
        EXPECT_EQ(recalled[key], pixels);
        EXPECT_EQ(again[key], pixels);
    }
    for (const auto& [key, pixels] : added) {
        SCOPED_TRACE("new U+" + std::to_string(static_cast<unsigned>(key.first)) + " at " + std::to_string(key.second));
        EXPECT_FALSE(pixels.empty());
        EXPECT_NE(std::count(pixels.begin(), pixels.end(), 0), static_cast<std::ptrdiff_t>(pixels.size()));
    }
}

}  // namespace

}  // namespace fen::test
