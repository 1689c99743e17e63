#include "platform/prefs/SaveBackup.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "platform/prefs/SqliteConnection.h"

namespace fen {

namespace {

constexpr const char* storeName = "prefs.db";

// Local date and time to the millisecond, so copies sort by name as they were made.
std::string timeStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    std::size_t length = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    std::snprintf(text + length, sizeof text - length, "%03d", static_cast<int>(millis));
    return text;
}

// A free name: two copies in one millisecond get a counter.
std::filesystem::path freshName(const std::filesystem::path& folder, std::string_view kind) {
    const std::string base = std::string(storeName) + "." + std::string(kind) + "-" + timeStamp();
    std::filesystem::path file = folder / base;
    for (int n = 2; std::filesystem::exists(file); ++n) file = folder / (base + "-" + std::to_string(n));
    return file;
}

bool holdsValues(SqliteConnection& store) {
    SqliteStatement tables = store.prepare("SELECT count(*) FROM sqlite_schema WHERE name = 'prefs'");
    if (!tables.step() || tables.columnInt(0) == 0) return false;
    SqliteStatement rows = store.prepare("SELECT EXISTS (SELECT 1 FROM prefs)");
    return rows.step() && rows.columnInt(0) != 0;
}

void dropOldest(const std::filesystem::path& folder, std::string_view kind) {
    const std::string prefix = std::string(storeName) + "." + std::string(kind) + "-";
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.starts_with(prefix)) copies.push_back(entry.path());
    }
    // Oldest first: by the time each was written, then by name for copies made within one tick.
    std::sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) {
        const auto at = std::filesystem::last_write_time(a), bt = std::filesystem::last_write_time(b);
        return at != bt ? at < bt : a.filename() < b.filename();
    });
    for (std::size_t i = 0; i + SaveBackup::kept < copies.size(); ++i) std::filesystem::remove(copies[i]);
}

}  // namespace

std::optional<std::filesystem::path> SaveBackup::keep(const std::filesystem::path& folder, std::string_view kind) {
    const std::filesystem::path store = folder / storeName;
    if (!std::filesystem::is_regular_file(store)) return std::nullopt;
    SqliteConnection source(store);
    if (!holdsValues(source)) return std::nullopt;
    const std::filesystem::path copy = freshName(folder, kind);
    {
        SqliteConnection target(copy);
        source.copyInto(target);
        // The copy stands alone: no log beside it that it needs.
        target.execute("PRAGMA journal_mode=DELETE");
    }
    dropOldest(folder, kind);
    return copy;
}

}  // namespace fen
