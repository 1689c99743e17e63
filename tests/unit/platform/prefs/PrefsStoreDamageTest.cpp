/*
 * Checks how PrefsStore::open treats files and folders it can't use. Damaged or foreign files are
 * planted as prefs.db, and opening must move them aside unchanged, report one line and go on with
 * an empty store. A single value of unknown kind is only skipped, and the file stays in place. A
 * folder that can't hold a store raises StoreFolderError instead and keeps its contents.
 * Generators build the planted bytes in the same scratch folder and clear up after themselves
 * before the test writes its own prefs.db.
 */
#include <sqlite3.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/ScratchFolder.h"
#include "tests/unit/platform/prefs/FileBytes.h"

namespace fen {
namespace {

using test::entryNames;
using test::readBytes;
using test::writeBytes;

// A sound store spread over many pages, so that cutting or garbling it hits real data.
std::string sizeableStore(const std::filesystem::path& folder) {
    {
        // The inner block closes the store before its file is read, since an open database may
        // still hold changes outside prefs.db.
        std::ostringstream diagnostics;
        auto store = PrefsStore::open(folder, diagnostics);
        // 400 values of 300 characters make 120,000 bytes of text, about 29 blocks of 4096 bytes
        // before any keys or overhead.
        for (int i = 0; i < 400; ++i)
            store->setString("Key" + std::to_string(i), std::string(300, static_cast<char>('a' + i % 26)));
        store->commit();
    }
    const std::string bytes = readBytes(folder / "prefs.db");
    // Leaves the name prefs.db free for the altered copy the test writes.
    std::filesystem::remove(folder / "prefs.db");
    return bytes;
}

// A sound SQLite file whose prefs table has other columns, so it can be turned down only for its
// shape, not for broken bytes.
std::string foreignDatabase(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "other.db";
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_exec(database, "CREATE TABLE prefs (name TEXT, score INTEGER); INSERT INTO prefs VALUES ('x', 1);", nullptr,
                 nullptr, nullptr);
    // Closing comes before reading so that the bytes are those of a finished file.
    sqlite3_close(database);
    const std::string bytes = readBytes(file);
    std::filesystem::remove(file);
    return bytes;
}

// The damaged files moved aside, without the log files that went with them.
std::vector<std::string> asideFiles(const ScratchFolder& folder) {
    std::vector<std::string> found;
    for (const std::string& name : entryNames(folder.path()))
        if (name.starts_with("prefs.db.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
            found.push_back(name);
    return found;
}

struct DamageCase {
    const char* name;
    // Gets the scratch folder as a workspace and returns the bytes to plant, leaving no files of
    // its own there.
    std::function<std::string(const std::filesystem::path&)> contents;
};

class PrefsStoreDamageTest : public ::testing::TestWithParam<DamageCase> {};

// Runs once for each kind of damage, and the expectations are the same however far SQLite gets
// before it notices.
TEST_P(PrefsStoreDamageTest, DamagedFileIsMovedAsideWithOneLineAndTheStoreStartsEmpty) {
    ScratchFolder folder;
    const std::string original = GetParam().contents(folder.path());
    writeBytes(folder.path() / "prefs.db", original);

    std::ostringstream diagnostics;
    {
        auto store = PrefsStore::open(folder.path(), diagnostics);
        // The stores built by sizeableStore held Key1, so finding it here would mean that part of
        // a damaged file had been taken over.
        EXPECT_EQ(store->kind("Key1"), PrefKind::Absent);
        // Nothing commits this explicitly; the value must be in the file once the block closes the
        // store, as the reopening below reads it.
        store->setInt("Cash", 40);
    }

    const std::string line = diagnostics.str();
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
    EXPECT_TRUE(line.ends_with("\n")) << line;
    const std::vector<std::string> aside = asideFiles(folder);
    // Fatal on failure, because the checks below index the first entry.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(line.find((folder.path() / "prefs.db").string()), std::string::npos) << line;
    EXPECT_NE(line.find((folder.path() / aside[0]).string()), std::string::npos) << line;
    // The copy must match byte for byte, so that trying to open the damaged file may not alter it.
    EXPECT_EQ(readBytes(folder.path() / aside[0]), original);

    // A fresh stream shows that the second opening is silent: the damage was dealt with once and
    // the replacement is sound.
    std::ostringstream again;
    auto reopened = PrefsStore::open(folder.path(), again);
    EXPECT_EQ(again.str(), "");
    EXPECT_EQ(reopened->getInt("Cash"), 40);
}

// The header at the start survives, so the file still passes for a database, but it ends before
// pages that its structure refers to.
std::string truncatedStore(const std::filesystem::path& folder) {
    const std::string bytes = sizeableStore(folder);
    return bytes.substr(0, bytes.size() / 2);
}

std::string garbledStore(const std::filesystem::path& folder) {
    std::string bytes = sizeableStore(folder);
    // Starting at 4096 spares the header, so the damage lies deeper in. Each later multiple of
    // 4096 loses 64 bytes. SQLite files are whole pages of at least 512 bytes, so the fill can't
    // run past the end.
    for (std::size_t i = 4096; i < bytes.size(); i += 4096)
        std::fill_n(bytes.begin() + static_cast<long>(i), 64, '\x5a');
    return bytes;
}

std::string garbledHeader(const std::filesystem::path& folder) {
    std::string bytes = sizeableStore(folder);
    // SQLite recognises its files by the first 16 bytes; the pages after them stay intact.
    std::fill_n(bytes.begin(), 16, '?');
    return bytes;
}

// The text case ignores the folder it is given, while the others build a real database there
// first.
INSTANTIATE_TEST_SUITE_P(
    Files, PrefsStoreDamageTest,
    ::testing::Values(DamageCase{"Text", [](const auto&) { return std::string("Cash=100\nName=Fen\n"); }},
                      DamageCase{"Truncated", truncatedStore}, DamageCase{"Garbled", garbledStore},
                      DamageCase{"GarbledHeader", garbledHeader}, DamageCase{"ForeignTable", foreignDatabase}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsStoreDamage, LogFilesMoveAsideWithTheDamagedFile) {
    ScratchFolder folder;
    writeBytes(folder.path() / "prefs.db", "not a database at all, not even close to one");
    // The companion files carry the names SQLite would look for beside prefs.db. Left in place,
    // they would sit next to the new store although they belong to the old one.
    writeBytes(folder.path() / "prefs.db-wal", "log");
    writeBytes(folder.path() / "prefs.db-shm", "shared");
    std::ostringstream diagnostics;
    // The returned store is dropped at the end of this statement, so it is closed before the
    // folder is examined.
    PrefsStore::open(folder.path(), diagnostics);

    const std::vector<std::string> aside = asideFiles(folder);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readBytes(folder.path() / aside[0]), "not a database at all, not even close to one");
    // The suffix follows the new name, which keeps the log paired with the file it belongs to.
    EXPECT_EQ(readBytes(folder.path() / (aside[0] + "-wal")), "log");
    // The shared-memory file is only an index that SQLite rebuilds; it moves but its bytes may not stay.
    EXPECT_TRUE(std::filesystem::exists(folder.path() / (aside[0] + "-shm")));
}

TEST(PrefsStoreDamage, ASecondDamagedFileNeverReplacesTheFirst) {
    ScratchFolder folder;
    std::ostringstream diagnostics;
    // Two rounds follow each other closely, so the names given to the files moved aside must
    // differ even without time passing between them.
    for (const char* contents : {"first damaged contents, long enough", "second damaged contents, long enough"}) {
        writeBytes(folder.path() / "prefs.db", contents);
        PrefsStore::open(folder.path(), diagnostics);
        // Removes the fresh store that opening created, so the next round plants its contents as a
        // new file.
        std::filesystem::remove(folder.path() / "prefs.db");
    }
    // Compares contents rather than names. Had the second file replaced the first, the set would
    // hold one entry.
    std::set<std::string> kept;
    for (const std::string& name : asideFiles(folder)) kept.insert(readBytes(folder.path() / name));
    EXPECT_EQ(kept,
              (std::set<std::string>{"first damaged contents, long enough", "second damaged contents, long enough"}));
}

TEST(PrefsStoreDamage, ValuesOfAnUnknownKindAreSkippedWithOneLine) {
    ScratchFolder folder;
    sqlite3* database = nullptr;
    sqlite3_open((folder.path() / "prefs.db").c_str(), &database);
    // The table has the expected column names, and only the middle row has a kind the store
    // doesn't know. The rows around it show that reading continues past it.
    sqlite3_exec(database,
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT, value);"
                 "INSERT INTO prefs VALUES ('Cash', 'int', 5), ('Odd', 'colour', 'red'), ('Name', 'string', 'Fen');",
                 nullptr, nullptr, nullptr);
    sqlite3_close(database);

    std::ostringstream diagnostics;
    auto store = PrefsStore::open(folder.path(), diagnostics);
    EXPECT_EQ(store->getInt("Cash"), 5);
    EXPECT_EQ(store->getString("Name"), "Fen");
    EXPECT_EQ(store->kind("Odd"), PrefKind::Absent);
    const std::string line = diagnostics.str();
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
    EXPECT_NE(line.find("unknown kind"), std::string::npos) << line;
    // One odd row doesn't make the whole file damaged.
    EXPECT_TRUE(asideFiles(folder).empty());
}

struct FolderCase {
    const char* name;
    // Prepares the scratch folder and returns the data folder to open.
    std::function<std::filesystem::path(const std::filesystem::path&)> setUp;
};

class PrefsStoreFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(PrefsStoreFolderTest, UnusableFolderRaisesStoreFolderErrorAndTouchesNothing) {
    ScratchFolder scratch;
    const std::filesystem::path folder = GetParam().setUp(scratch.path());
    // Taken after the set-up, so the comparison shows only what opening changed.
    const std::set<std::string> before = entryNames(scratch.path());

    std::ostringstream diagnostics;
    // A plain try block gives access to the message. An exception of another type escapes and
    // fails the test.
    try {
        PrefsStore::open(folder, diagnostics);
        FAIL() << "opened " << folder;
    } catch (const StoreFolderError& error) {
        const std::string message = error.what();
        // The message must name the place and fit on one line, so that it can be shown as it is.
        EXPECT_NE(message.find(scratch.path().string()), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
    // The folder's lock file may be left behind where the folder itself was usable; nothing else.
    std::set<std::string> after = entryNames(scratch.path());
    // Does nothing where no lock file was made.
    after.erase("fenhollow.lock");
    EXPECT_EQ(after, before);
    EXPECT_EQ(readBytes(scratch.path() / "file"), "keep");
    // This failure is told through the exception alone, not a second time in the diagnostics.
    EXPECT_EQ(diagnostics.str(), "");
}

// Each set-up writes a file holding "keep", which the test reads back. In the first two cases a
// regular file stands where a folder is needed. In the third the folder is usable, but a folder
// occupies the name of the store file.
INSTANTIATE_TEST_SUITE_P(Folders, PrefsStoreFolderTest,
                         ::testing::Values(FolderCase{"UnderARegularFile",
                                                      [](const std::filesystem::path& root) {
                                                          writeBytes(root / "file", "keep");
                                                          return root / "file" / "fenhollow";
                                                      }},
                                           FolderCase{"IsARegularFile",
                                                      [](const std::filesystem::path& root) {
                                                          writeBytes(root / "file", "keep");
                                                          return root / "file";
                                                      }},
                                           FolderCase{"StoreFileIsAFolder",
                                                      [](const std::filesystem::path& root) {
                                                          writeBytes(root / "file", "keep");
                                                          std::filesystem::create_directory(root / "prefs.db");
                                                          return root;
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsStoreFolder, ReadOnlyFolderRaisesStoreFolderError) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop the superuser";
    ScratchFolder scratch;
    const std::filesystem::path folder = scratch.path() / "data";
    std::filesystem::create_directory(folder);
    // Reading and entering stay allowed, so the folder can be inspected but nothing can be created
    // in it.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::ostringstream diagnostics;
    EXPECT_THROW(PrefsStore::open(folder, diagnostics), StoreFolderError);
    // Permissions come back even if the expectation failed, since EXPECT_THROW doesn't end the
    // test.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST(PrefsStoreFolder, MissingFoldersAreCreated) {
    ScratchFolder scratch;
    const std::filesystem::path folder = scratch.path() / "share" / "fenhollow";
    std::ostringstream diagnostics;
    // Two levels are missing here. The temporary store closes at the end of the statement, which
    // writes the value and frees the folder for the next opening.
    PrefsStore::open(folder, diagnostics)->setInt("Cash", 1);
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.db"));
    EXPECT_EQ(PrefsStore::open(folder, diagnostics)->getInt("Cash"), 1);
}

}  // namespace
}  // namespace fen
