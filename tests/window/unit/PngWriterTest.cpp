/*
 * Encodes a small picture, decodes it again with the tests' own reader and compares the size and
 * every byte. Bad input shows in two ways: encode throws on a wrong pixel count, while write
 * reports failure with a text that is not empty.
 */
#include <gtest/gtest.h>

#include "platform/render/PngWriter.h"
#include "tests/window/PngReader.h"

namespace fen::test {

namespace {

// Every filter the writer may choose has to come back exactly: flat areas, ramps, noise, and alpha.
TEST(PngWriterTest, ImagesComeBackExactly) {
    const int w = 37, h = 23;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    unsigned seed = 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            // The fixed seed gives the same noise on each run, and unsigned arithmetic may wrap
            // freely.
            seed = seed * 1103515245U + 12345U;
            p[0] = static_cast<std::uint8_t>(x * 7);
            // The first ten rows are flat and the rest noise. The upper bits are used because the
            // low bits of such a generator repeat after a few steps.
            p[1] = static_cast<std::uint8_t>(y < 10 ? 200 : (seed >> 16));
            p[2] = static_cast<std::uint8_t>(x * y);
            p[3] = static_cast<std::uint8_t>(255 - y);
        }
    auto image = readPng(PngWriter::encode(w, h, rgba));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, w);
    EXPECT_EQ(image->height, h);
    EXPECT_EQ(image->rgba, rgba);
}

TEST(PngWriterTest, RefusesPixelsThatDoNotMatchTheSize) {
    // A 4 x 4 picture needs 64 bytes, four for each pixel.
    EXPECT_THROW(PngWriter::encode(4, 4, std::vector<std::uint8_t>(10)), std::invalid_argument);
    // The four bytes do match a 1 x 1 picture here, so only the folder can make this fail.
    EXPECT_NE(PngWriter::write("/nonexistent-folder/x.png", 1, 1, {1, 2, 3, 4}), "");
}

}  // namespace

}  // namespace fen::test
