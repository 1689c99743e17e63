#pragma once
// PrefsStore: the game's persistent preferences, one typed value (int, float or string) per key, kept
// in <data folder>/prefs.db (SQLite, write-ahead log). Every read is served from memory. A write
// changes memory at once, so every later read sees it, and marks the key dirty; commit() stores all
// dirty keys (and a clear) in one transaction. The engine commits at the end of each frame, at scene
// loads and at exit, so a crash or kill loses at most the writes of the frame in progress and never
// leaves a half-written store. Main thread only.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/prefs/FolderLock.h"
#include "platform/prefs/PrefKind.h"
#include "platform/prefs/StoreFolderError.h"

namespace fen {

class PrefsStore {
public:
    // Opens (or creates) <folder>/prefs.db, creating the folder if missing, and holds the folder's
    // lock for as long as the store lives. Throws FolderInUseError when another process holds it,
    // StoreFolderError when the folder cannot be created or written, or the file cannot be opened;
    // nothing is changed then. A damaged file, one that is not a database, or a store of another
    // shape or version is moved aside (never overwritten), one line saying so goes to
    // `diagnostics`, and the store starts empty. `diagnostics` must outlive
    // the store: a failed final commit is reported there too.
    static std::unique_ptr<PrefsStore> open(const std::filesystem::path& folder, std::ostream& diagnostics);
    // Commits pending writes.
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Reads give the default when the key is absent or holds a value of another kind.
    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string getString(std::string_view key, std::string_view defaultValue = "") const;
    PrefKind kind(std::string_view key) const;

    // Writes replace the key's value and kind.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    // Forgets every key (a new player); stored by the next commit.
    void clear();

    // Stores everything changed since the last commit in one transaction. On failure nothing of it
    // is stored, the writes stay pending for the next commit, and PrefsCommitError is thrown.
    void commit();
    bool hasPendingWrites() const;

private:
    struct Database;
    using Value = std::variant<int, float, std::string>;
    struct Entry {
        Value value;
        bool dirty = false;
    };
    // Lets a string_view find a std::string key without building one.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    using Entries = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

    PrefsStore(std::filesystem::path file, std::ostream& diagnostics);
    void attach();
    void connect();
    void startAfresh(const std::string& damage);
    void load();
    void write(const std::string& key, const Value& value);
    Value& written(std::string_view key);
    template <class T>
    const T* find(std::string_view key) const;

    // Declared first, so it is let go only after the database is closed.
    std::unique_ptr<FolderLock> lock;
    std::filesystem::path file;
    std::ostream& diagnostics;
    Entries entries;
    // The entries written since the last commit. Map nodes keep their address when the map grows, and
    // clear() empties both, so the pointers stay valid.
    std::vector<Entries::value_type*> dirty;
    bool clearPending = false;
    std::unique_ptr<Database> database;
};

}  // namespace fen
