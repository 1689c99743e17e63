#pragma once
// SaveBackup: copies of the store kept beside it in the data folder, made with SQLite's online
// backup, so a copy is a whole, consistent store even while the write-ahead log holds recent
// writes. The game keeps one at each start, before its first write (named
// `prefs.db.backup-<local date>-<time to the millisecond>`); an import keeps one of the store it replaces
// (`prefs.db.before-import-...`). Of each kind only the newest `kept` stay.

#include <filesystem>
#include <optional>
#include <string_view>

namespace fen {

class SaveBackup {
public:
    static constexpr int kept = 3;
    static constexpr std::string_view atStart = "backup";
    static constexpr std::string_view beforeImport = "before-import";

    // Copies <folder>/prefs.db to a new file of the kind and removes the oldest of that kind beyond
    // `kept`; returns the copy, or nothing when there is no store or it holds no value. Throws
    // SqliteError or std::filesystem::filesystem_error; the store itself is only read.
    static std::optional<std::filesystem::path> keep(const std::filesystem::path& folder, std::string_view kind);
};

}  // namespace fen
