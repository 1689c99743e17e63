/*
 * Tests moving a whole save out to a single file and back, the backups taken on the way, and the
 * command-line options that do the same. The tests fill a store, export or damage a file in a
 * second folder, import it, and compare a snapshot of all keys taken before and after. Refusals
 * must leave both the values and the list of files in the data folder unchanged. Stores and
 * database connections are scoped, so changes are finished before the next step uses the file.
 */
#include "platform/prefs/SaveTransfer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/SaveBackup.h"
#include "platform/prefs/SqliteConnection.h"
#include "platform/runtime/ScratchFolder.h"
#include "tests/unit/platform/prefs/FileBytes.h"

extern char** environ;

namespace fen::test {
namespace {

using Values = std::map<std::string, std::string>;

class SaveTransferTest : public ::testing::Test {
protected:
    ScratchFolder data;
    ScratchFolder elsewhere;
    std::ostringstream diagnostics;

    // Adds two keys of its own, so the store holds the given ints plus Name and Experience. It
    // does not clear first: a second call overwrites the keys it names and keeps the others.
    void fill(const Values& ints, const std::string& name) {
        auto store = PrefsStore::open(data.path(), diagnostics);
        for (const auto& [key, value] : ints) store->setInt(key, std::stoi(value));
        store->setString("Name", name);
        store->setFloat("Experience", 12.5f);
        store->commit();
    }
    // Every key with its kind and value, as the game would read them.
    Values everything() {
        auto store = PrefsStore::open(data.path(), diagnostics);
        SqliteConnection file(data.path() / "prefs.db");
        // quote() renders the value as an SQL literal, so the number 5 and the text '5' give
        // different snapshots.
        SqliteStatement rows = file.prepare("SELECT key, kind, quote(value) FROM prefs ORDER BY key");
        Values found;
        while (rows.step())
            found[std::string(rows.columnText(0))] =
                std::string(rows.columnText(1)) + " " + std::string(rows.columnText(2));
        return found;
    }
    // The file lies outside the data folder, so it never shows up in that folder's listing, and
    // its name has a space to exercise such paths. A failed export is reported, but the path is
    // returned all the same.
    std::filesystem::path exported() {
        std::filesystem::path file = elsewhere.path() / "my save.fen";
        SaveTransfer::Outcome outcome = SaveTransfer::exportTo(data.path(), file);
        EXPECT_TRUE(outcome.done) << outcome.line;
        return file;
    }
};

TEST_F(SaveTransferTest, AnExportedSaveImportedIntoAClearedStoreBringsBackEveryKey) {
    fill({{"Cash", "1500"}, {"CurrentLevel", "7"}, {"SkillLocked2", "1"}}, "Fenrir");
    Values before = everything();
    std::filesystem::path file = exported();
    {
        auto store = PrefsStore::open(data.path(), diagnostics);
        store->clear();
        store->commit();
    }
    // Proves the store is really empty, so the values found after the import can have come only
    // from the file.
    ASSERT_TRUE(everything().empty());
    SaveTransfer::Outcome outcome = SaveTransfer::importFrom(data.path(), file);
    ASSERT_TRUE(outcome.done) << outcome.line;
    // Three ints from the call plus Name and Experience make 5.
    EXPECT_NE(outcome.line.find("Imported 5 values"), std::string::npos) << outcome.line;
    EXPECT_EQ(everything(), before);
    EXPECT_TRUE(diagnostics.str().empty()) << diagnostics.str();
    EXPECT_EQ(entryNames(data.path()).count(".import." + std::to_string(::getpid())), 0u) << "the private copy is gone";
}

TEST_F(SaveTransferTest, AnImportKeepsTheStoreItReplaces) {
    fill({{"Cash", "10"}}, "First");
    std::filesystem::path file = exported();
    fill({{"Cash", "99"}}, "Second");
    ASSERT_TRUE(SaveTransfer::importFrom(data.path(), file).done);
    int kept = 0;
    for (const std::string& name : entryNames(data.path())) {
        // The kept copy is found by its prefix. It must hold 99, the value just before the import,
        // and not the exported 10.
        if (!name.starts_with("prefs.db.before-import-")) continue;
        ++kept;
        SqliteConnection copy(data.path() / name);
        SqliteStatement cash = copy.prepare("SELECT value FROM prefs WHERE key = 'Cash'");
        ASSERT_TRUE(cash.step());
        EXPECT_EQ(cash.columnInt(0), 99);
    }
    EXPECT_EQ(kept, 1);
}

TEST_F(SaveTransferTest, ForeignDamagedAndOtherVersionFilesAreRefusedAndChangeNothing) {
    fill({{"Cash", "700"}}, "Keeper");
    std::filesystem::path good = exported();
    const std::string goodBytes = readBytes(good);
    auto write = [&](const std::string& name, const std::string& bytes) {
        std::filesystem::path file = elsewhere.path() / name;
        writeBytes(file, bytes);
        return file;
    };
    std::filesystem::path otherVersion = write("other-version.fen", goodBytes);
    {
        SqliteConnection file(otherVersion);
        // Only the version number differs from a good save, so the refusal has to come from the
        // version check.
        file.execute("PRAGMA user_version = 2");
    }
    std::filesystem::path otherGame = elsewhere.path() / "other-game.db";
    {
        SqliteConnection file(otherGame);
        file.execute("CREATE TABLE scores (player TEXT, points INTEGER)");
        file.execute("INSERT INTO scores VALUES ('x', 1)");
    }
    std::string torn = goodBytes;
    // The first 4096 bytes stay intact, SQLite's 100-byte header among them. The file still opens
    // as a database, and the damage has to be found in what follows.
    for (std::size_t i = 4096; i < torn.size(); ++i) torn[i] = static_cast<char>(0x5A);
    std::filesystem::create_directory(elsewhere.path() / "a folder");
    struct Case {
        std::filesystem::path file;
        const char* why;
    };
    const std::vector<Case> cases{
        {write("notes.txt", "just some text, not a save\n"), "not a Fenhollow save"},
        {write("empty.fen", ""), "not a Fenhollow save"},
        {otherGame, "not a Fenhollow save"},
        {write("torn.fen", torn), "damaged"},
        {write("cut.fen", goodBytes.substr(0, goodBytes.size() / 2)), "damaged"},
        {otherVersion, "version 2"},
        {elsewhere.path() / "missing.fen", "does not exist"},
        {elsewhere.path() / "a folder", "is not a file"},
    };
    // The good export holds 700. With 800 in the store now, an import that wrongly went through
    // would change the snapshot.
    fill({{"Cash", "800"}}, "Keeper");
    Values before = everything();
    // Taken after everything() has opened and closed the store, as it is in the loop too, so both
    // listings are made in the same state. A refused import must not even leave a backup.
    const std::set<std::string> files = entryNames(data.path());
    for (const Case& c : cases) {
        SaveTransfer::Outcome outcome = SaveTransfer::importFrom(data.path(), c.file);
        EXPECT_FALSE(outcome.done) << c.file;
        EXPECT_NE(outcome.line.find(c.why), std::string::npos) << outcome.line;
        EXPECT_NE(outcome.line.find("nothing changed"), std::string::npos) << outcome.line;
        // The message must stay on one line because the command line prints a refusal as a single
        // line.
        EXPECT_EQ(outcome.line.find('\n'), std::string::npos) << outcome.line;
        EXPECT_EQ(everything(), before) << c.file;
        EXPECT_EQ(entryNames(data.path()), files) << c.file;
    }
}

TEST_F(SaveTransferTest, AnExportNeverWritesOverTheStoreAFolderOrNowhere) {
    fill({{"Cash", "5"}}, "Keeper");
    Values before = everything();
    std::filesystem::create_directory(elsewhere.path() / "folder");
    // The targets are the store itself, the write-ahead log SQLite keeps beside it, an existing
    // folder, a file in a folder that does not exist, and an empty path.
    for (const std::filesystem::path& target :
         {data.path() / "prefs.db", data.path() / "prefs.db-wal", elsewhere.path() / "folder",
          elsewhere.path() / "no such folder" / "save.fen", std::filesystem::path()}) {
        SaveTransfer::Outcome outcome = SaveTransfer::exportTo(data.path(), target);
        EXPECT_FALSE(outcome.done) << target;
        EXPECT_EQ(outcome.line.find('\n'), std::string::npos);
    }
    EXPECT_EQ(everything(), before);
    EXPECT_TRUE(std::filesystem::is_directory(elsewhere.path() / "folder"));
    ScratchFolder empty;
    EXPECT_FALSE(SaveTransfer::exportTo(empty.path(), elsewhere.path() / "x.fen").done) << "nothing to export";
}

TEST_F(SaveTransferTest, AnExportReplacesAnOlderFileOfTheSameName) {
    fill({{"Cash", "1"}}, "Keeper");
    std::filesystem::path file = exported();
    fill({{"Cash", "2"}}, "Keeper");
    ASSERT_TRUE(SaveTransfer::exportTo(data.path(), file).done);
    SqliteConnection copy(file);
    SqliteStatement cash = copy.prepare("SELECT value FROM prefs WHERE key = 'Cash'");
    ASSERT_TRUE(cash.step());
    EXPECT_EQ(cash.columnInt(0), 2);
    // The whole listing is compared, so a leftover under any other name fails as well.
    EXPECT_EQ(entryNames(elsewhere.path()), (std::set<std::string>{"my save.fen"})) << "no partial file left behind";
}

TEST_F(SaveTransferTest, BackupsAtStartKeepTheNewestThree) {
    EXPECT_FALSE(SaveBackup::keep(data.path(), SaveBackup::atStart)) << "no store yet";
    std::vector<std::filesystem::path> made;
    for (int run = 1; run <= 5; ++run) {
        fill({{"Cash", std::to_string(run)}}, "Keeper");
        auto copy = SaveBackup::keep(data.path(), SaveBackup::atStart);
        ASSERT_TRUE(copy);
        made.push_back(*copy);
    }
    // Five backups with three kept means indices 0 and 1 are gone and 2 to 4 remain. The runs
    // follow each other quickly, so this also needs every backup to get its own name.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(std::filesystem::exists(made[i]), i >= 2) << made[i];
    SqliteConnection newest(made.back());
    SqliteStatement cash = newest.prepare("SELECT value FROM prefs WHERE key = 'Cash'");
    ASSERT_TRUE(cash.step());
    EXPECT_EQ(cash.columnInt(0), 5);
}

// The command line: a refusal is one line on standard error and exit status 2.
struct GameRun {
    // The exit status, or -1 when the program could not be started or did not exit normally, for
    // example when a signal ended it.
    int status;
    std::string out;
    std::string err;
};

// Runs the program with its output sent to two files in the scratch folder, waits for it to end,
// then reads the files. Each run truncates them, so the text of an earlier run does not mix in.
GameRun runGame(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
    const char* binary = std::getenv("FENHOLLOW_BIN");
    std::vector<std::string> all{binary ? binary : "fenhollow"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of all, which must not change or grow until the child
    // has been started. posix_spawn needs the closing null pointer.
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string out = (scratch / "out.txt").string(), err = (scratch / "err.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns an error number directly, so anything but 0 means that there is no child
    // to wait for.
    if (spawned != 0) return {-1, "", "cannot start " + all[0]};
    int status = 0;
    // The files are read after this wait; sooner, the output could be incomplete.
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readBytes(out), readBytes(err)};
}

TEST_F(SaveTransferTest, TheCommandLineExportsImportsAndRefusesWithOneLineAndStatusTwo) {
    if (!std::getenv("FENHOLLOW_BIN")) GTEST_SKIP() << "FENHOLLOW_BIN names the game to run";
    fill({{"Cash", "321"}}, "Keeper");
    ScratchFolder scratch;
    const std::string save = (elsewhere.path() / "save.fen").string();
    GameRun exportRun = runGame({"--data-dir", data.path().string(), "--export-save", save}, scratch.path());
    EXPECT_EQ(exportRun.status, 0) << exportRun.err;
    EXPECT_NE(exportRun.out.find("Exported"), std::string::npos);
    writeBytes(elsewhere.path() / "bad.fen", "not a save");
    Values before = everything();
    GameRun refused = runGame(
        {"--data-dir", data.path().string(), "--import-save", (elsewhere.path() / "bad.fen").string()}, scratch.path());
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;
    EXPECT_EQ(everything(), before);
    GameRun imported = runGame({"--data-dir", data.path().string(), "--import-save", save}, scratch.path());
    EXPECT_EQ(imported.status, 0) << imported.err;
    // The store has not changed since the export, so importing that save must give back the same
    // snapshot.
    EXPECT_EQ(everything(), before);
}

}  // namespace
}  // namespace fen::test
