/*
 * Picks the data folder from the override, then XDG_DATA_HOME, then the home folder, without
 * touching the disk.
 */
#include "platform/prefs/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace fen {

namespace {

constexpr const char* folderName = "fenhollow";

std::filesystem::path homeFolder() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset and falls through to the account entry.
    if (home && *home) return home;
    // A session without HOME still has an account entry.
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir) return account->pw_dir;
    throw std::runtime_error("cannot find the home folder for the data folder: HOME is not set; use --data-dir");
}

}  // namespace

std::filesystem::path resolveDataFolder(const std::optional<std::filesystem::path>& override) {
    if (override) return *override;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty XDG_DATA_HOME isn't absolute either, so it also leads to the home folder.
    if (dataHome && std::filesystem::path(dataHome).is_absolute()) return std::filesystem::path(dataHome) / folderName;
    return homeFolder() / ".local" / "share" / folderName;
}

}  // namespace fen
