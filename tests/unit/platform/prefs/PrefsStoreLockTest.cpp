/*
 * Checks that a data folder serves one store at a time. The first test tries two stores within
 * this process. The second holds a folder here and starts the real game against it through a
 * shell, comparing exit status and output, then releases the folder and runs the game again.
 */
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/prefs/PrefsStore.h"
#include "platform/runtime/ScratchFolder.h"

namespace fen {
namespace {

// Status is the exit code, or -1 if the program didn't exit normally.
struct GameRun {
    int status;
    std::string output;
};

// Runs the game's executable with `arguments`, standard output and error together.
GameRun runGame(const std::string& arguments) {
    // The variable must be set, as a string can't be built from null; the test using this checks
    // it first.
    const char* game = std::getenv("FENHOLLOW_BIN");
    std::string command = std::string(game) + " " + arguments + " 2>&1";
    // The shell splits the command at spaces, so paths in the arguments must not contain any.
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> chunk;
    while (std::size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe)) output.append(chunk.data(), n);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(PrefsStoreLock, ASecondStoreOnTheSameFolderIsRefused) {
    ScratchFolder folder;
    std::ostringstream diagnostics;
    auto store = PrefsStore::open(folder.path(), diagnostics);
    store->setInt("Cash", 500);
    // Both stores are in one process, so a lock that only kept other processes out would not pass.
    EXPECT_THROW(PrefsStore::open(folder.path(), diagnostics), FolderInUseError);
    store->commit();
    // Closing the first store releases the folder; the refused attempt must not have harmed its
    // data.
    store.reset();
    EXPECT_EQ(PrefsStore::open(folder.path(), diagnostics)->getInt("Cash"), 500);
}

// While one copy plays on a folder, every other way in says so in one line and stops with status 2;
// the console on its own scratch folder is not held up.
TEST(PrefsStoreLock, ASecondCopyOfTheGameSaysTheFolderIsInUseAndStops) {
    if (!std::getenv("FENHOLLOW_BIN")) GTEST_SKIP() << "FENHOLLOW_BIN names the game to run (ctest sets it)";
    ScratchFolder folder;
    const std::string script = (folder.path() / "check.scn").string();
    std::ofstream(script) << "pref.int Cash 5\nexpect pref.int(Cash) == 5\n";
    const std::string data = (folder.path() / "data").string();
    std::ostringstream diagnostics;
    const std::string save = (folder.path() / "other" / "prefs.db").string();
    // Closed at once, so the save to import is free and only the target folder is held.
    PrefsStore::open(folder.path() / "other", diagnostics)->setInt("Cash", 9);
    auto holder = PrefsStore::open(data, diagnostics);

    struct Case {
        const char* what;
        std::string arguments;
        int status;
    };
    const Case cases[] = {
        {"headless", "--headless --seconds 0.1 --data-dir " + data, 2},
        {"console on the folder", "--script " + script + " --data-dir " + data, 2},
        {"console on its scratch folder", "--script " + script, 0},
        {"import into the folder", "--import-save " + save + " --data-dir " + data, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GameRun run = runGame(c.arguments);
        EXPECT_EQ(run.status, c.status) << run.output;
        if (c.status == 2) {
            EXPECT_NE(run.output.find("is in use by another copy of the game"), std::string::npos) << run.output;
            // A refused script run prints two lines, the other refused runs one.
            EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'),
                      c.arguments.starts_with("--script ") ? 2 : 1)
                << run.output;
        }
    }
    // The headless command that was refused now succeeds, which ties the refusal to the held
    // folder rather than to its arguments.
    holder.reset();
    EXPECT_EQ(runGame("--headless --seconds 0.1 --data-dir " + data).status, 0);
}

}  // namespace
}  // namespace fen
