/*
 * Writes PNG files and reads them back, and draws SVG icons into pixel buffers at given sizes.
 * Pictures are RGBA with four bytes per pixel in rows, and the icon tests judge a drawing by how
 * many of its pixels are mostly opaque. Refused input is covered too: mismatched pixel data,
 * absent files and folders, text that is no SVG and a size of zero. Files are written to scratch
 * folders, while the icons come from the assets folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/render/ImageFile.h"
#include "platform/runtime/ScratchFolder.h"

namespace fen::test {

namespace {

std::filesystem::path icon(const std::string& name) {
    return std::filesystem::path(FENHOLLOW_ASSETS_DIR) / "ui" / (name + ".svg");
}

std::size_t opaquePixels(const RgbaImage& image) {
    std::size_t count = 0;
    // Starts at the first alpha byte and steps a pixel at a time; the comparison adds 0 or 1.
    // Faint edge pixels, with alpha of 128 or less, are left out.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) count += image.rgba[i] > 128;
    return count;
}

// Flat areas, ramps, noise and alpha all have to come back exactly from a written screenshot.
TEST(ImageFileTest, AWrittenPngComesBackExactly) {
    RgbaImage picture{37, 23, std::vector<std::uint8_t>(37 * 23 * 4)};
    unsigned seed = 1;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            std::uint8_t* p = &picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4];
            // The fixed seed gives the same noise on each run, and unsigned overflow wraps by
            // definition. It advances in the flat rows as well, though only rows from 10 down use
            // it.
            seed = seed * 1103515245U + 12345U;
            p[0] = static_cast<std::uint8_t>(x * 7);
            p[1] = static_cast<std::uint8_t>(y < 10 ? 200 : (seed >> 16));
            // Wraps past 255: the last pixel's 36 * 22 = 792 is stored as 24.
            p[2] = static_cast<std::uint8_t>(x * y);
            p[3] = static_cast<std::uint8_t>(255 - y);
        }
    ScratchFolder scratch;
    std::filesystem::path file = scratch.path() / "exact.png";
    ASSERT_EQ(ImageFile::writePng(file, picture), "");
    auto back = ImageFile::read(file);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, picture.width);
    EXPECT_EQ(back->height, picture.height);
    EXPECT_EQ(back->rgba, picture.rgba);
}

TEST(ImageFileTest, RefusesPixelsThatDoNotMatchTheSizeAndFoldersThatDoNotExist) {
    ScratchFolder scratch;
    // A 4 by 4 picture needs 64 bytes and gets 10; the check after it makes sure that no partial
    // file is left.
    EXPECT_NE(ImageFile::writePng(scratch.path() / "short.png", {4, 4, std::vector<std::uint8_t>(10)}), "");
    EXPECT_FALSE(std::filesystem::exists(scratch.path() / "short.png"));
    EXPECT_NE(ImageFile::writePng("/nonexistent-folder/x.png", {1, 1, {1, 2, 3, 4}}), "");
    EXPECT_FALSE(ImageFile::read("/nonexistent-folder/x.png").has_value());
}

// An icon is drawn at the size it is shown: the same picture at two sizes covers the same share of
// its square, in as many pixels as that size has.
TEST(ImageFileTest, AnIconIsRasterisedAtTheSizeAskedFor) {
    for (const char* name : {"coin", "lock", "joystick_ring"}) {
        auto small = ImageFile::rasteriseSvg(icon(name), 24, 24);
        auto large = ImageFile::rasteriseSvg(icon(name), 96, 96);
        ASSERT_TRUE(small && large) << name;
        EXPECT_EQ(small->width, 24) << name;
        EXPECT_EQ(small->rgba.size(), 24u * 24u * 4u) << name;
        EXPECT_EQ(large->width, 96) << name;
        EXPECT_EQ(large->height, 96) << name;
        double smallShare = static_cast<double>(opaquePixels(*small)) / (24.0 * 24.0);
        double largeShare = static_cast<double>(opaquePixels(*large)) / (96.0 * 96.0);
        // Two blank drawings would agree perfectly, so the large one must first cover more than a
        // twentieth of its square.
        EXPECT_GT(largeShare, 0.05) << name;
        EXPECT_NEAR(smallShare, largeShare, 0.08) << name;
    }
}

TEST(ImageFileTest, APictureKeepsItsProportionsInAWiderBox) {
    auto square = ImageFile::rasteriseSvg(icon("coin"), 64, 64);
    auto wide = ImageFile::rasteriseSvg(icon("coin"), 128, 64);
    ASSERT_TRUE(square && wide);
    EXPECT_EQ(wide->width, 128);
    EXPECT_EQ(wide->height, 64);
    // The coin sits in the middle; the sides stay clear.
    auto alphaAt = [&](int x, int y) { return wide->rgba[(static_cast<std::size_t>(y) * 128 + x) * 4 + 3]; };
    // A 64-pixel square centred in 128 spans columns 32 to 95, so columns 4 and 123 lie well
    // outside it. A stretched coin would reach towards them.
    EXPECT_EQ(alphaAt(4, 32), 0);
    EXPECT_EQ(alphaAt(123, 32), 0);
    EXPECT_GT(alphaAt(64, 32), 200);
    // The coin must also keep its area: the two counts may differ by 3% of the square, about 122
    // pixels.
    EXPECT_NEAR(static_cast<double>(opaquePixels(*wide)), static_cast<double>(opaquePixels(*square)),
                64.0 * 64.0 * 0.03);
}

TEST(ImageFileTest, WhatIsNoSvgGivesNothing) {
    ScratchFolder scratch;
    std::filesystem::path text = scratch.path() / "not.svg";
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // read.
    std::ofstream(text) << "no picture here";
    EXPECT_FALSE(ImageFile::rasteriseSvg(text, 32, 32).has_value());
    EXPECT_FALSE(ImageFile::rasteriseSvg(icon("no_such_icon"), 32, 32).has_value());
    // The icon itself is good here; only the zero width makes the call give nothing.
    EXPECT_FALSE(ImageFile::rasteriseSvg(icon("coin"), 0, 32).has_value());
}

}  // namespace

}  // namespace fen::test
