#pragma once
// ScratchFolder: a new folder under the system's temporary folder for one script's store, removed
// with everything in it when the script is done.

#include <filesystem>

namespace fen {

class ScratchFolder {
public:
    // Throws std::runtime_error when no folder can be made.
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

}  // namespace fen
