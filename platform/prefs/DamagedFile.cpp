/*
 * Renames a database and its companions to one unused name. moveAsideDamaged() gets a free base
 * from freeName() before the first rename, so the moved files keep matching suffixes and still
 * belong together.
 */
#include "platform/prefs/DamagedFile.h"

#include <array>
#include <ctime>
#include <string>

namespace fen {

namespace {

// The files SQLite keeps beside a database, moved together with it.
constexpr std::array<const char*, 3> companionSuffixes = {"", "-wal", "-shm"};

std::filesystem::path withSuffix(const std::filesystem::path& file, const char* suffix) {
    return std::filesystem::path(file.string() + suffix);
}

std::string localStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A base is taken if it or either companion name exists. symlink_status doesn't follow links, so a
// dangling link counts as taken too.
bool anyTaken(const std::filesystem::path& base) {
    for (const char* suffix : companionSuffixes) {
        if (std::filesystem::exists(std::filesystem::symlink_status(withSuffix(base, suffix)))) return true;
    }
    return false;
}

std::filesystem::path freeName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".damaged-" + localStamp();
    std::filesystem::path candidate = base;
    // Within the same second the plain stamp may be in use, so the next tries end in ".2", then
    // ".3".
    for (int number = 2; anyTaken(candidate); ++number) candidate = base + "." + std::to_string(number);
    return candidate;
}

}  // namespace

std::filesystem::path moveAsideDamaged(const std::filesystem::path& file) {
    std::filesystem::path target = freeName(file);
    for (const char* suffix : companionSuffixes) {
        const std::filesystem::path source = withSuffix(file, suffix);
        // A companion that doesn't exist is skipped, since rename would throw for it.
        if (std::filesystem::exists(std::filesystem::symlink_status(source)))
            std::filesystem::rename(source, withSuffix(target, suffix));
    }
    return target;
}

}  // namespace fen
