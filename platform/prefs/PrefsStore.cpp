/*
 * Keeps preferences in memory and saves them to an SQLite file, one transaction per commit().
 * open() prepares the folder, locks it and calls attach(), which connects: the Database
 * constructor checks the file and prepares the statements, then load() fills entries. A damaged
 * file is moved aside by startAfresh(), which connects again to a new one. Getters read entries
 * without touching the file; setters mark an entry dirty and queue it, and commit() writes the
 * queue, so a change reaches the file at the next commit or in the destructor.
 */
#include "platform/prefs/PrefsStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/prefs/DamagedFile.h"
#include "platform/prefs/PrefsCommitError.h"
#include "platform/prefs/SqliteConnection.h"
#include "platform/prefs/SqliteError.h"
#include "platform/prefs/StoreFormat.h"

namespace fen {

namespace {

constexpr const char* fileName = "prefs.db";

// The kind column holds these names, so the file reads plainly in any SQLite shell.
constexpr std::string_view intKind = "int";
constexpr std::string_view floatKind = "float";
constexpr std::string_view stringKind = "string";

void prepareFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw StoreFolderError(folder, error.message());
    if (!std::filesystem::is_directory(folder)) throw StoreFolderError(folder, "it is not a folder");
    // create_directories also succeeds for a folder that already exists, so the permissions need
    // their own check. The folder itself must be writable because the lock file, the database and
    // its log are created in it.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) throw StoreFolderError(folder, std::strerror(errno));
}

void checkIntegrity(SqliteConnection& connection) {
    SqliteStatement check = connection.prepare("PRAGMA quick_check");
    // A sound file answers with the single row "ok"; anything else, including no row, is raised as
    // corruption so that attach() can treat it as damage.
    if (!check.step()) throw SqliteError(SQLITE_CORRUPT, "the integrity check gave no answer");
    const std::string_view verdict = check.columnText(0);
    if (verdict != "ok") throw SqliteError(SQLITE_CORRUPT, "integrity check: " + StoreFormat::firstFinding(verdict));
}

bool isNewFile(SqliteConnection& connection) {
    SqliteStatement tables = connection.prepare("SELECT count(*) FROM sqlite_schema");
    // count(*) yields a row even for an empty schema, so the result of step() needs no test.
    tables.step();
    return tables.columnInt(0) == 0;
}

// Another program's database, another shape of our table or a version this game does not know is
// not ours to write into: it is moved aside like a damaged file.
void checkSchema(SqliteConnection& connection) {
    // A file without tables has nothing to compare and is accepted; the Database constructor
    // creates the table afterwards.
    if (isNewFile(connection)) return;
    // Ordering by cid makes the column order part of the comparison: the same three columns in
    // another order are refused.
    SqliteStatement columns = connection.prepare("SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid");
    std::string shape;
    bool keyIsPrimary = false;
    while (columns.step()) {
        if (!shape.empty()) shape += ", ";
        shape += columns.columnText(0);
        if (columns.columnText(0) == "key") keyIsPrimary = columns.columnInt(1) == 1;
    }
    if (shape.empty()) throw SqliteError(SQLITE_NOTADB, "not a preferences store: it has no prefs table");
    if (shape != "key, kind, value" || !keyIsPrimary)
        throw SqliteError(SQLITE_NOTADB, "the prefs table has another shape (" + shape +
                                             (keyIsPrimary ? "" : ", key not the primary key") + ")");
    // Stores made before the marks existed carry neither; StoreFormat::stamp marks them.
    SqliteStatement application = connection.prepare("PRAGMA application_id");
    application.step();
    // SQLite reports 0 for a mark that was never set, so 0 passes here and for the version below.
    if (application.columnInt(0) != 0 && application.columnInt(0) != StoreFormat::applicationId)
        throw SqliteError(SQLITE_NOTADB, "not a preferences store: the file belongs to another application");
    SqliteStatement version = connection.prepare("PRAGMA user_version");
    version.step();
    const int found = version.columnInt(0);
    if (found != 0 && found != StoreFormat::version)
        throw SqliteError(SQLITE_NOTADB, "store version " + std::to_string(found) + " is not one this game knows");
}

// SQLite's reports may span lines; the diagnostics get one.
std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

}  // namespace

// The open file with its prepared statements; the statements are finalized before the file closes.
struct PrefsStore::Database {
    explicit Database(const std::filesystem::path& file);

    // Must stay the first member: members are destroyed in reverse order, which is what finalizes
    // the statements before the connection closes.
    SqliteConnection connection;
    SqliteStatement begin;
    SqliteStatement commit;
    SqliteStatement rollback;
    SqliteStatement upsert;
    SqliteStatement removeAll;
};

PrefsStore::Database::Database(const std::filesystem::path& file) : connection(file) {
    // Until the file is known to be sound, closing it must not fold a log into it.
    connection.setCheckpointOnClose(false);
    // Both checks run before the first statement that can change the file, so a file that fails
    // them is moved aside as it was found.
    checkIntegrity(connection);
    checkSchema(connection);
    connection.execute("PRAGMA journal_mode=WAL");
    // With the log, NORMAL syncs only at checkpoints: a killed process loses nothing committed.
    connection.execute("PRAGMA synchronous=NORMAL");
    // The check spells out its alternatives: an IN list builds a temporary index for every row written.
    connection.execute(
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
        "kind TEXT NOT NULL CHECK (kind = 'int' OR kind = 'float' OR kind = 'string'), value) WITHOUT ROWID");
    // From here the order matters: the table has to exist before statements that name it can be
    // prepared.
    StoreFormat::stamp(connection);
    begin = connection.prepare("BEGIN");
    commit = connection.prepare("COMMIT");
    rollback = connection.prepare("ROLLBACK");
    // Updates the row in place when the key exists, so a key can change its kind, for example from
    // int to string.
    upsert = connection.prepare(
        "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    removeAll = connection.prepare("DELETE FROM prefs");
    // Reached when the checks and the set-up have all succeeded; an exception earlier leaves
    // checkpointing off while the connection closes.
    connection.setCheckpointOnClose(true);
}

std::unique_ptr<PrefsStore> PrefsStore::open(const std::filesystem::path& folder, std::ostream& diagnostics) {
    prepareFolder(folder);
    // Taken before the database is opened, so that this copy can't move aside a file another copy
    // is using.
    auto lock = std::make_unique<FolderLock>(folder);
    std::unique_ptr<PrefsStore> store(new PrefsStore(folder / fileName, diagnostics));
    store->lock = std::move(lock);
    store->attach();
    return store;
}

PrefsStore::PrefsStore(std::filesystem::path file, std::ostream& diagnostics)
    : file(std::move(file)), diagnostics(diagnostics) {}

PrefsStore::~PrefsStore() {
    // An exception leaving a destructor would end the program, so a failed last save is reported
    // instead. If open() fails, nothing is pending and commit() returns before it needs the
    // database.
    try {
        commit();
    } catch (const std::exception& error) {
        diagnostics << error.what() << '\n';
    }
}

void PrefsStore::attach() {
    try {
        connect();
    } catch (const SqliteError& error) {
        // Errors other than damage leave the file where it is: it may be perfectly good, and
        // moving it would lose the player's preferences from view.
        if (!error.isDamage())
            throw StoreFolderError(file.parent_path(),
                                   "cannot open " + file.filename().string() + ": " + oneLine(error.cause()));
        startAfresh(error.what());
    }
}

void PrefsStore::connect() {
    database = std::make_unique<Database>(file);
    load();
}

void PrefsStore::startAfresh(const std::string& damage) {
    // The file is closed before it is renamed, and entries is emptied because load() may have
    // failed after reading some rows.
    database.reset();
    entries.clear();
    std::filesystem::path aside;
    try {
        aside = moveAsideDamaged(file);
    } catch (const std::filesystem::filesystem_error& error) {
        throw StoreFolderError(file.parent_path(), "cannot move the damaged " + file.filename().string() +
                                                       " aside: " + error.code().message());
    }
    diagnostics << "Preferences " << file.string() << " are damaged or not ours (" << oneLine(damage)
                << "); moved them to " << aside.string() << " and started with empty preferences\n";
    // A second failure, even one that reports damage, goes to the caller, so this can't loop
    // through file after file.
    try {
        connect();
    } catch (const SqliteError& error) {
        throw StoreFolderError(file.parent_path(),
                               "cannot create " + file.filename().string() + ": " + oneLine(error.cause()));
    }
}

void PrefsStore::load() {
    SqliteStatement rows = database->connection.prepare("SELECT key, kind, value FROM prefs");
    int unknown = 0;
    while (rows.step()) {
        const std::string_view kind = rows.columnText(1);
        Value value;
        if (kind == intKind) {
            // The kind column decides how the value is read, so it must match what write() binds
            // for that kind.
            value = rows.columnInt(2);
        } else if (kind == floatKind) {
            // SQLite keeps a NaN as NULL.
            value = rows.isNull(2) ? std::numeric_limits<float>::quiet_NaN() : static_cast<float>(rows.columnDouble(2));
        } else if (kind == stringKind) {
            // write() binds strings as blobs, so they are read back the same way, with their bytes
            // unchanged.
            value = std::string(rows.columnBlob(2));
        } else {
            // Such a row isn't loaded but stays in the file until its key is set or the store is
            // cleared, because commit() writes dirty entries alone.
            ++unknown;
            continue;
        }
        entries.emplace(std::string(rows.columnText(0)), Entry{std::move(value)});
    }
    if (unknown > 0)
        diagnostics << "Preferences " << file.string() << ": ignored " << unknown << " value(s) of unknown kind\n";
}

template <class T>
const T* PrefsStore::find(std::string_view key) const {
    // A key that holds another kind gives nullptr, just like a missing key, so getInt() on a key
    // last set with setFloat() returns the default and converts nothing.
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : std::get_if<T>(&found->second.value);
}

int PrefsStore::getInt(std::string_view key, int defaultValue) const {
    const int* value = find<int>(key);
    return value ? *value : defaultValue;
}

float PrefsStore::getFloat(std::string_view key, float defaultValue) const {
    const float* value = find<float>(key);
    return value ? *value : defaultValue;
}

std::string PrefsStore::getString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

PrefKind PrefsStore::kind(std::string_view key) const {
    const auto found = entries.find(key);
    if (found == entries.end()) return PrefKind::Absent;
    if (std::holds_alternative<int>(found->second.value)) return PrefKind::Int;
    if (std::holds_alternative<float>(found->second.value)) return PrefKind::Float;
    return PrefKind::String;
}

// Finds or creates the entry and queues it for the next commit. It is marked before the new value
// is in place, so the caller must assign through the returned reference at once.
PrefsStore::Value& PrefsStore::written(std::string_view key) {
    auto found = entries.find(key);
    if (found == entries.end()) found = entries.emplace(std::string(key), Entry{}).first;
    // The flag keeps an entry from being queued twice: a key set three times between commits is
    // written once, with its last value.
    if (!found->second.dirty) {
        found->second.dirty = true;
        // The queue holds pointers into entries, so an entry must not be erased while it is
        // queued.
        dirty.push_back(&*found);
    }
    return found->second.value;
}

void PrefsStore::setInt(std::string_view key, int value) { written(key) = value; }

void PrefsStore::setFloat(std::string_view key, float value) { written(key) = value; }

void PrefsStore::setString(std::string_view key, std::string_view value) {
    Value& slot = written(key);
    // Reuse the string's storage when the key already holds one.
    if (auto* text = std::get_if<std::string>(&slot))
        text->assign(value);
    else
        slot.emplace<std::string>(value);
}

void PrefsStore::clear() {
    entries.clear();
    // The queued pointers lead into the entries just erased, so the two must be emptied together.
    dirty.clear();
    // The rows in the file remain until commit() deletes them.
    clearPending = true;
}

bool PrefsStore::hasPendingWrites() const { return clearPending || !dirty.empty(); }

void PrefsStore::write(const std::string& key, const Value& value) {
    SqliteStatement& upsert = database->upsert;
    // Parameters 1, 2 and 3 are key, kind and value; each branch sets both 2 and 3, so nothing
    // from the previous row carries over.
    upsert.bindText(1, key);
    if (const int* number = std::get_if<int>(&value)) {
        upsert.bindText(2, intKind);
        upsert.bindInt(3, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        upsert.bindText(2, floatKind);
        upsert.bindDouble(3, *real);
    } else {
        upsert.bindText(2, stringKind);
        upsert.bindBlob(3, std::get<std::string>(value));
    }
    upsert.run();
}

void PrefsStore::commit() {
    // With nothing pending, no transaction is opened, so calling this often costs little.
    if (!hasPendingWrites()) return;
    try {
        database->begin.run();
        // The delete goes before the writes: after clear() and then setInt("a", 1), the file ends
        // up holding just a = 1. In the other order the new row would be deleted too.
        if (clearPending) database->removeAll.run();
        for (const Entries::value_type* item : dirty) write(item->first, item->second.value);
        database->commit.run();
    } catch (const SqliteError& error) {
        try {
            database->rollback.run();
        } catch (const SqliteError&) {
            // No transaction was open: there is nothing to undo.
        }
        // The flags, the queue and clearPending are still untouched here, so the next commit()
        // tries the same writes again.
        throw PrefsCommitError("cannot save preferences to " + file.string() + ": " + oneLine(error.cause()),
                               error.cause());
    }
    // Reset after COMMIT has succeeded, since from then on the file matches memory.
    for (Entries::value_type* item : dirty) item->second.dirty = false;
    dirty.clear();
    clearPending = false;
}

}  // namespace fen
