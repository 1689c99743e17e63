#pragma once
// ScratchFolder: a new folder under the system's temporary folder (a script's store, a test's or a
// benchmark's files), removed with everything in it when it goes.

#include <filesystem>

namespace fen {

class ScratchFolder {
public:
    // Throws std::runtime_error when no folder can be made.
    ScratchFolder();
    // Also when a test has taken the owner's rights to the folder away.
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

}  // namespace fen
