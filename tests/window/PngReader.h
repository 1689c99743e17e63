#pragma once
// Reads back the PNG files the game writes (8-bit RGBA, not interlaced), for the tests' checks.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace fen::test {

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

std::optional<PngImage> readPng(const std::vector<std::uint8_t>& bytes);
std::optional<PngImage> readPngFile(const std::filesystem::path& file);

}  // namespace fen::test
