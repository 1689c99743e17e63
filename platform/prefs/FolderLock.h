#pragma once
// FolderLock: one copy of the game per data folder. Holds an advisory lock (flock) on
// <folder>/fenhollow.lock for as long as it lives; the system drops it when the process ends, so a
// killed game never leaves the folder locked.

#include <filesystem>
#include <stdexcept>

namespace fen {

// Another process holds the data folder's lock.
class FolderInUseError : public std::runtime_error {
public:
    explicit FolderInUseError(const std::filesystem::path& folder)
        : std::runtime_error("the data folder " + folder.string() + " is in use by another copy of the game") {}
};

class FolderLock {
public:
    // Takes the lock without waiting. Throws FolderInUseError when another process holds it, and
    // StoreFolderError when the lock file cannot be made.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};

}  // namespace fen
