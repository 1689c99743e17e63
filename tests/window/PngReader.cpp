/*
 * Checks a PNG held in memory and turns it into plain RGBA rows, from the top row down. One pass
 * over the chunks takes the size and gathers the compressed data; that data is then inflated in
 * one go, and each row's filter is undone using the rows already restored. Malformed or
 * unsupported input that a check catches yields nullopt, not a partial image.
 */
#include "tests/window/PngReader.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace fen::test {

namespace {

std::uint32_t u32(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// Picks whichever neighbour lies nearest to a + b - c, ties going to a, then b. With a=10, b=20,
// c=10 the estimate is 20, so b wins.
int paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

}  // namespace

std::optional<PngImage> readPng(const std::vector<std::uint8_t>& bytes) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 8 || std::memcmp(bytes.data(), signature, 8) != 0) return std::nullopt;
    PngImage image;
    std::vector<std::uint8_t> packed;
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        std::uint32_t length = u32(&bytes[at]);
        if (at + 12 + length > bytes.size()) return std::nullopt;
        const std::uint8_t* type = &bytes[at + 4];
        const std::uint8_t* data = type + 4;
        // The checksum covers the four type bytes and the data, but not the length.
        if (crc32(0L, type, length + 4) != u32(data + length)) return std::nullopt;
        if (std::memcmp(type, "IHDR", 4) == 0) {
            image.width = static_cast<int>(u32(data));
            image.height = static_cast<int>(u32(data + 4));
            if (data[8] != 8 || data[9] != 6 || data[12] != 0) return std::nullopt;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // The IDAT chunks are pieces of a single zlib stream, so they are joined before
            // inflating.
            packed.insert(packed.end(), data, data + length);
        }
        at += 12 + length;
    }
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    // Each row carries a leading filter byte: a 2x2 image has stride 8 and inflates to 18 bytes.
    std::vector<std::uint8_t> raw((stride + 1) * static_cast<std::size_t>(image.height));
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK || rawSize != raw.size())
        return std::nullopt;
    image.rgba.resize(stride * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* in = &raw[(stride + 1) * static_cast<std::size_t>(y)];
        std::uint8_t* out = &image.rgba[stride * static_cast<std::size_t>(y)];
        const std::uint8_t* above = y > 0 ? out - stride : nullptr;
        for (std::size_t i = 0; i < stride; ++i) {
            int a = i >= 4 ? out[i - 4] : 0, b = above ? above[i] : 0, c = i >= 4 && above ? above[i - 4] : 0;
            int predicted = in[0] == 1 ? a : in[0] == 2 ? b : in[0] == 3 ? (a + b) / 2 : in[0] == 4 ? paeth(a, b, c) : 0;
            // The sum wraps modulo 256, as the filters require: 250 + 10 gives 4.
            out[i] = static_cast<std::uint8_t>(in[1 + i] + predicted);
        }
    }
    return image;
}

std::optional<PngImage> readPngFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return readPng(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}));
}

}  // namespace fen::test
