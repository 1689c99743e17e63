#pragma once
// PngWriter: writes 8-bit RGBA pixels as a PNG file (zlib's deflate for the image data, one filter
// per row chosen for the smallest output), for screenshots.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fen {

class PngWriter {
public:
    // `rgba` holds width × height pixels, top row first. Returns an empty string, or what went wrong.
    static std::string write(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba);
    // The PNG file's bytes, for callers that keep them in memory.
    static std::vector<std::uint8_t> encode(int width, int height, const std::vector<std::uint8_t>& rgba);
};

}  // namespace fen
