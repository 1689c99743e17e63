/*
 * Moves progress between the data folder and a file chosen by the player, always as a complete
 * SQLite database copied through SqliteConnection::copyInto. Both directions go from cheap path
 * checks to opening the database, then StoreFormat::problemWith, and only then to the step that
 * replaces something. Intermediate data lives in a ScratchFile, whose destructor clears it on each
 * early return or exception. Exceptions derived from std::exception raised inside the try blocks
 * become an Outcome with a one-line reason.
 */
#include "platform/prefs/SaveTransfer.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "platform/prefs/FolderLock.h"
#include "platform/prefs/SaveBackup.h"
#include "platform/prefs/SqliteConnection.h"
#include "platform/prefs/SqliteError.h"
#include "platform/prefs/StoreFormat.h"

namespace fen {

namespace {

constexpr const char* storeName = "prefs.db";
// The length is given because the header's sixteenth byte is a zero, at which a view built from
// the bare literal would stop.
constexpr std::string_view sqliteHeader{"SQLite format 3\0", 16};

SaveTransfer::Outcome refused(std::string line) { return {false, std::move(line)}; }

std::string quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

// A file the transfer makes and removes again unless it is kept.
class ScratchFile {
public:
    // The process number keeps two running processes apart, and the counter steps past leftovers:
    // for stem "import" in process 4711 the names tried are ".import.4711", then ".import.4711-2".
    // Only the name is chosen here; whoever opens the path creates the file.
    ScratchFile(const std::filesystem::path& folder, const std::string& stem) {
        std::string base = "." + stem + "." + std::to_string(::getpid());
        path = folder / base;
        for (int n = 2; std::filesystem::exists(path); ++n) path = folder / (base + "-" + std::to_string(n));
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile() {
        std::error_code ignored;
        if (kept) return;
        // SQLite may leave a journal, log or shared memory file beside the database, so those
        // names go too. Names that don't exist are no error, and other failures land in the error
        // code because a destructor must not throw.
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            std::filesystem::remove(path.string() + suffix, ignored);
    }
    void keep() { kept = true; }

    std::filesystem::path path;

private:
    bool kept = false;
};

// Needs the prefs table, so it is called only on a store that passed StoreFormat::problemWith or
// was just filled from one that did.
int valueCount(SqliteConnection& store) {
    SqliteStatement rows = store.prepare("SELECT count(*) FROM prefs");
    return rows.step() ? rows.columnInt(0) : 0;
}

// The store's own files (the database, its log and shared memory) are never an export's target.
bool isStoreFile(const std::filesystem::path& folder, const std::filesystem::path& file) {
    std::error_code error;
    // Both sides are resolved first, so a relative path, a ".." or a linked folder still compares
    // equal to the data folder. The prefix test then covers "prefs.db-wal" and "prefs.db-shm", and
    // also the backups named "prefs.db.backup-...".
    auto parent = std::filesystem::weakly_canonical(file, error).parent_path();
    auto data = std::filesystem::weakly_canonical(folder, error);
    return !error && parent == data && file.filename().string().starts_with(storeName);
}

// Returns the whole file in memory, or nothing with the reason in `problem`: each refusal assigns
// the reason first and yields nullopt through the comma operator. Only the header is looked at
// here; the contents are judged later, once SQLite can open them.
std::optional<std::string> readSave(const std::filesystem::path& file, std::string& problem) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) return problem = quoted(file) + " does not exist", std::nullopt;
    if (!std::filesystem::is_regular_file(status)) return problem = quoted(file) + " is not a file", std::nullopt;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return problem = "cannot read " + quoted(file) + ": " + error.message(), std::nullopt;
    // Asked before reading, so an oversized file is turned away without being loaded. Exactly
    // 67108864 bytes still passes.
    if (size > SaveTransfer::largestSave)
        return problem = quoted(file) + " is too large to be a Fenhollow save", std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.eof() && in.fail()) return problem = "cannot read " + quoted(file), std::nullopt;
    // The file may have grown since its size was asked, so the limit is applied again to the bytes
    // actually read.
    if (bytes.size() > SaveTransfer::largestSave)
        return problem = quoted(file) + " is too large to be a Fenhollow save", std::nullopt;
    if (!std::string_view(bytes).starts_with(sqliteHeader))
        return problem = quoted(file) + " is not a Fenhollow save", std::nullopt;
    return bytes;
}

}  // namespace

SaveTransfer::Outcome SaveTransfer::exportTo(const std::filesystem::path& folder, const std::filesystem::path& file) {
    const std::filesystem::path store = folder / storeName;
    if (!std::filesystem::is_regular_file(store)) return refused("there is no progress to export in " + quoted(folder));
    if (file.empty() || file.filename().empty()) return refused("the export needs a file name");
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return refused(quoted(file) + " is not a file; nothing exported");
    if (isStoreFile(folder, file)) return refused(quoted(file) + " is the game's own store; choose another file");
    // A bare name such as "my.save" has an empty parent path, which is_directory would reject; it
    // means the current folder.
    const std::filesystem::path parent = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    if (!std::filesystem::is_directory(parent)) return refused("the folder " + quoted(parent) + " does not exist");
    try {
        SqliteConnection source(store);
        if (std::string problem = StoreFormat::problemWith(source); !problem.empty())
            return refused("the store " + quoted(store) + " is " + problem + "; nothing exported");
        // Made in the target's own folder so that the rename stays within one file system, where
        // it replaces an existing file in one step. Until then an older export under that name is
        // untouched.
        ScratchFile partial(parent, file.filename().string() + ".partial");
        {
            SqliteConnection copy(partial.path);
            source.copyInto(copy);
            // The copied pages carry the source's write-ahead mode with them. Switching it off
            // leaves one file to carry away, and the end of this block closes the connection
            // before the rename.
            copy.execute("PRAGMA journal_mode=DELETE");
        }
        std::filesystem::rename(partial.path, file);
        partial.keep();
        return {true, "Exported " + std::to_string(valueCount(source)) + " values to " + quoted(file)};
    } catch (const std::exception& e) {
        return refused("cannot export to " + quoted(file) + ": " + e.what());
    }
}

SaveTransfer::Outcome SaveTransfer::importFrom(const std::filesystem::path& folder, const std::filesystem::path& file) {
    std::string problem;
    std::optional<std::string> bytes = readSave(file, problem);
    if (!bytes) return refused(problem + "; nothing changed");
    try {
        // Lets an import work on a machine where the game has never run; the lock and the scratch
        // file both need the folder to exist.
        std::filesystem::create_directories(folder);
        // Never under a copy of the game that is playing on the folder.
        FolderLock lock(folder);
        // Checked and copied from a private copy, so the file cannot change between the two.
        ScratchFile scratch(folder, "import");
        {
            std::ofstream out(scratch.path, std::ios::binary | std::ios::trunc);
            out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
            // Flushing here brings a write failure such as a full disk to light while it can still
            // be reported; the stream's destructor would swallow it.
            if (!out.flush()) return refused("cannot write into " + quoted(folder) + "; nothing changed");
        }
        // Declared after the scratch file and the lock, so on leaving it closes first, then the
        // scratch file is removed, and the lock is let go last.
        SqliteConnection save(scratch.path);
        if (problem = StoreFormat::problemWith(save); !problem.empty())
            return refused(quoted(file) + " is " + problem + "; nothing changed");
        // Comes after the check, so a rejected save doesn't push an older backup out of the few
        // that are kept. If the backup throws, the current store has not been touched yet.
        std::optional<std::filesystem::path> previous = SaveBackup::keep(folder, SaveBackup::beforeImport);
        SqliteConnection store(folder / storeName);
        save.copyInto(store);
        // An exported save arrives with the write-ahead log switched off, and the copy brings that
        // setting along; the game's store runs with it on.
        store.execute("PRAGMA journal_mode=WAL");
        std::string line = "Imported " + std::to_string(valueCount(store)) + " values from " + quoted(file);
        return {true, line + (previous ? "; the progress before is kept in " + quoted(*previous) : "")};
    } catch (const std::exception& e) {
        return refused("cannot import " + quoted(file) + ": " + e.what());
    }
}

}  // namespace fen
