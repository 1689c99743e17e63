#pragma once
// CacheFile: work the game can redo but would rather not at every start (rasterised glyphs,
// synthesised sounds), kept in the user's cache folder ($XDG_CACHE_HOME/fenhollow, else
// ~/.cache/fenhollow). A file holds one payload under a key naming what it was made from; the build
// of the game is part of every key, so a new build never reads an old build's work. A file is
// trusted only when its format, key, length and checksum all match: anything else (stale, cut
// short, damaged) reads as absent and the caller makes the work again and stores it anew.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fen {

class CacheFile {
public:
    // The cache folder; empty when neither XDG_CACHE_HOME (absolute) nor HOME gives one.
    static std::filesystem::path folder();

    // The payload stored as `name` under `key`, or nothing when there is none that holds.
    static std::optional<std::vector<std::uint8_t>> load(std::string_view name, std::string_view key);
    // Stores the payload as `name` under `key`, replacing what was there in one step (a reader never
    // sees half a file). False when it cannot be written; the game runs on without it.
    static bool store(std::string_view name, std::string_view key, const std::vector<std::uint8_t>& payload);
};

}  // namespace fen
