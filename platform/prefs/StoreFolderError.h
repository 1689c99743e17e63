#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fen {

// The data folder (or the store file in it) cannot be created, written or opened. The message is one
// line naming the path and the reason.
class StoreFolderError : public std::runtime_error {
public:
    StoreFolderError(const std::filesystem::path& path, std::string_view reason)
        : std::runtime_error("cannot use the data folder " + path.string() + ": " + std::string(reason)) {}
};

}  // namespace fen
