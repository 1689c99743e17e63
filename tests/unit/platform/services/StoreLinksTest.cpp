/*
 * Checks that StoreLinks records each URL it is asked to open, and starts "xdg-open" only for web
 * links and only while launching is on. The fixture points PATH at a scratch folder, so a test
 * either has no opener or installs a script that reports how it was called. Refusals and failed
 * launches are read from the error list right after the call, but a started opener runs
 * independently and has to be waited for.
 */
#include "platform/services/StoreLinks.h"

#include "platform/runtime/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fen {
namespace {

std::vector<std::string> readArgLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Puts a folder first on PATH for the test, so "xdg-open" is whatever the test places there (or
// nothing at all).
class StoreLinksTest : public testing::Test {
protected:
    StoreLinksTest() {
        // Copied into a string before setenv changes the variable. It stays unset if PATH did not
        // exist, so the destructor can tell that case from an empty PATH.
        if (const char* path = std::getenv("PATH")) savedPath = path;
        // Replaces the whole value, so only the scratch folder is searched. The script inherits
        // this PATH and therefore calls /bin/mv by its full path.
        setenv("PATH", bin.path().c_str(), 1);
        links.setErrorSink([this](std::string line) { errors.push_back(std::move(line)); });
    }
    ~StoreLinksTest() override {
        // The environment belongs to the whole process, so later tests would otherwise search a
        // scratch folder that is gone.
        if (savedPath) {
            setenv("PATH", savedPath->c_str(), 1);
        } else {
            unsetenv("PATH");
        }
    }

    // A stand-in opener that writes its argument count, its arguments and whether it inherited the
    // descriptor watchedFd, then publishes them at once.
    void installFakeOpener(int watchedFd) {
        const std::filesystem::path script = bin.path() / "xdg-open";
        std::ofstream out(script);
        const std::string fd = std::to_string(watchedFd);
        // The script looks up the descriptor under its own process id, then prints the argument
        // count, one argument per line and the state. Renaming the finished file within its folder
        // means that the waiting test never sees a partial one.
        out << "#!/bin/sh\n"
            << "if [ -e /proc/$$/fd/" << fd << " ]; then state=inherited; else state=closed; fi\n"
            << "printf '%s\\n' \"$#\" \"$@\" \"$state\" > '" << (outputDir.path() / "args.tmp").string() << "'\n"
            << "/bin/mv '" << (outputDir.path() / "args.tmp").string() << "' '" << argsFile().string() << "'\n";
        // Closed before use, since Linux refuses to execute a file that is still open for writing.
        out.close();
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }

    std::filesystem::path argsFile() const { return outputDir.path() / "args"; }

    // The opener runs on its own; wait for what it writes, giving up after a generous bound.
    std::vector<std::string> waitForOpenerArguments() const {
        // At most 1000 waits of 10 ms, about 10 seconds. After that the list read is empty and the
        // comparison fails instead of hanging.
        for (int i = 0; i < 1000 && !std::filesystem::exists(argsFile()); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return readArgLines(argsFile());
    }

    ScratchFolder bin;
    ScratchFolder outputDir;
    std::optional<std::string> savedPath;
    // Declared before links, so it still exists while links, whose sink writes to it, is
    // destroyed.
    std::vector<std::string> errors;
    StoreLinks links;
};

TEST_F(StoreLinksTest, RecordedAndNotLaunchedByDefault) {
    EXPECT_FALSE(links.launchEnabled());
    links.open("https://example.com/fenhollow");
    links.open("http://example.com/more-games");

    EXPECT_EQ(links.count(), 2);
    EXPECT_EQ(links.urls(),
              (std::vector<std::string>{"https://example.com/fenhollow", "http://example.com/more-games"}));
    // No opener is on PATH: an attempt to launch would have left an error line.
    EXPECT_TRUE(errors.empty());

    links.setLaunchEnabled(true);
    links.open("https://example.com/fenhollow");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("xdg-open"), std::string::npos);
    EXPECT_EQ(links.count(), 3);
}

TEST_F(StoreLinksTest, LaunchPassesTheUrlAsOneArgumentWithoutAShell) {
    // A descriptor the game holds open without close-on-exec, as its data files are.
    const int gameFile = ::open((outputDir.path() / "game-file").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(gameFile, 0);
    installFakeOpener(gameFile);
    const std::filesystem::path injected = outputDir.path() / "injected";
    // A shell would split this at & and | and run the $(...) part, creating the file "injected";
    // ${IFS} supplies the blank without a space in the URL.
    const std::string url = "https://example.com/app?id=1&x=$(touch${IFS}" + injected.string() + ");`id`|'q'\"";
    links.setLaunchEnabled(true);

    links.open(url);

    // One argument, unchanged, and the descriptor not inherited. Waiting first also gives the
    // opener time to finish before the check for "injected".
    EXPECT_EQ(waitForOpenerArguments(), (std::vector<std::string>{"1", url, "closed"}));
    ::close(gameFile);
    EXPECT_FALSE(std::filesystem::exists(injected));
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(StoreLinksTest, OnlyWebLinksAreLaunchedOthersAreRecordedAndRefused) {
    links.setLaunchEnabled(true);
    const std::vector<std::string> refused{
        "",
        "ftp://example.com/file",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "mailto:someone@example.com",
        "--help",
        "http://",
        "https:///path",
        "https://exa mple.com",
        "https://example.com/\nsecond",
        "example.com",
    };
    for (const std::string& url : refused) {
        // Emptied for each URL, so that exactly one error line belongs to it.
        errors.clear();
        links.open(url);
        EXPECT_FALSE(StoreLinks::isWebLink(url)) << url;
        ASSERT_EQ(errors.size(), 1u) << url;
        EXPECT_NE(errors[0].find("refused"), std::string::npos) << url;
        // The message has to stay on one line even for the URL that contains a newline.
        EXPECT_EQ(errors[0].find('\n'), std::string::npos) << url;
    }
    EXPECT_EQ(links.count(), static_cast<int>(refused.size()));

    // The scheme may be in capitals. These go to isWebLink only, so nothing is launched.
    for (const char* url : {"https://example.com", "HTTP://Example.com/path?q=1", "https://example.com/a%20b"}) {
        EXPECT_TRUE(StoreLinks::isWebLink(url)) << url;
    }
}

TEST_F(StoreLinksTest, ClearRecordsKeepsLaunchingWhileResetSwitchesItOff) {
    links.open("https://example.com/one");
    links.setLaunchEnabled(true);

    links.clearRecords();
    EXPECT_EQ(links.count(), 0);
    EXPECT_TRUE(links.urls().empty());
    EXPECT_TRUE(links.launchEnabled());

    links.reset();
    EXPECT_FALSE(links.launchEnabled());
    links.open("https://example.com/two");
    EXPECT_EQ(links.count(), 1);
    // The first open came before launching was switched on and the last after reset had switched
    // it off, so neither tried to launch.
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace fen
