#pragma once
// ImageFile: pictures on disk, through SDL2_image: the screens' SVG icons rasterised at the size they
// are drawn, and screenshots written (and read back) as PNG files.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fen {

// 8-bit RGBA pixels, straight alpha, top row first.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

class ImageFile {
public:
    // The SVG file drawn into width × height pixels (its picture scaled to fit, centred), or nothing
    // when the file is missing or no SVG.
    static std::optional<RgbaImage> rasteriseSvg(const std::filesystem::path& file, int width, int height);
    // Writes a PNG file; an empty string, or what went wrong.
    static std::string writePng(const std::filesystem::path& file, const RgbaImage& image);
    // Any picture SDL2_image reads (a PNG, say), or nothing.
    static std::optional<RgbaImage> read(const std::filesystem::path& file);
};

}  // namespace fen
