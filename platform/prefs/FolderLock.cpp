/*
 * Opens the lock file and takes a non-blocking exclusive flock that lasts as long as the
 * descriptor.
 */
#include "platform/prefs/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/prefs/StoreFolderError.h"

namespace fen {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "fenhollow.lock";
    // O_CLOEXEC keeps a program started by the game from inheriting the descriptor, and with it
    // the lock.
    descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0)
        throw StoreFolderError(folder, "cannot create " + file.filename().string() + ": " + std::strerror(errno));
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
    // Saved first, because close may overwrite errno.
    const int reason = errno;
    ::close(descriptor);
    if (reason == EWOULDBLOCK) throw FolderInUseError(folder);
    throw StoreFolderError(folder, "cannot lock " + file.filename().string() + ": " + std::strerror(reason));
}

FolderLock::~FolderLock() { ::close(descriptor); }

}  // namespace fen
