// The game itself in a window under a real X server (xvfb-run in the test run): the console runs the
// menu-to-level-5 scenario with --window, and the menu, the play screen and the pause dialog it
// photographs must each show something and differ from one another. Without a display the run
// refuses to start.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/ImageFile.h"
#include "platform/runtime/ScratchFolder.h"

extern char** environ;

namespace fen::test {

namespace {

struct ConsoleRun {
    int status = -1;
    std::string output;
    std::string errors;
};

// The environment of this process without the variables that name a display.
std::vector<std::string> environmentWithoutDisplay() {
    std::vector<std::string> kept;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("WAYLAND_DISPLAY=", 0) != 0) kept.push_back(entry);
    }
    return kept;
}

// Runs the game's console on the scenario inside `folder` (the screenshots' relative names land
// there), without a shell, in this process's environment or the one given; its output is kept.
ConsoleRun runConsole(const std::filesystem::path& folder, std::optional<std::vector<std::string>> environment = {}) {
    const char* game = std::getenv("FENHOLLOW_BIN");
    if (!game) throw std::runtime_error("FENHOLLOW_BIN is not set");
    std::string outputFile = (folder / "console.txt").string();
    std::string errorFile = (folder / "errors.txt").string();
    std::vector<std::string> args = {game, "--script", FENHOLLOW_WINDOW_SCENARIO, "--window"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> envp;
    if (environment) {
        for (auto& e : *environment) envp.push_back(e.data());
        envp.push_back(nullptr);
    }
    pid_t child = 0;
    int spawned = posix_spawn(&child, game, &actions, nullptr, argv.data(), environment ? envp.data() : environ);
    posix_spawn_file_actions_destroy(&actions);
    ConsoleRun run;
    if (spawned != 0) return run;
    int status = 0;
    waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream out(outputFile), errors(errorFile);
    run.output.assign(std::istreambuf_iterator<char>(out), std::istreambuf_iterator<char>());
    run.errors.assign(std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>());
    return run;
}

// The share of the pixels that have the image's most common colour: 1 for a blank frame.
double shareOfCommonest(const RgbaImage& image) {
    std::map<std::uint32_t, std::size_t> counts;
    std::size_t count = image.rgba.size() / 4;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = &image.rgba[i * 4];
        ++counts[(std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2]];
    }
    std::size_t most = 0;
    for (const auto& [colour, n] : counts) most = std::max(most, n);
    return count ? static_cast<double>(most) / static_cast<double>(count) : 1.0;
}

// The share of the pixels that differ clearly between two images of the same size.
double difference(const RgbaImage& a, const RgbaImage& b) {
    if (a.rgba.size() != b.rgba.size()) return 1.0;
    std::size_t differing = 0, count = a.rgba.size() / 4;
    for (std::size_t i = 0; i < count; ++i) {
        int d = 0;
        for (int c = 0; c < 3; ++c) d += std::abs(int(a.rgba[i * 4 + c]) - int(b.rgba[i * 4 + c]));
        if (d > 30) ++differing;
    }
    return static_cast<double>(differing) / static_cast<double>(count);
}

TEST(MenuToLevel5, TheMenuThePlayScreenAndThePauseDialogAreDrawnAndDiffer) {
    ScratchFolder folder;
    ConsoleRun run = runConsole(folder.path());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find(" passed, 0 failed\n"), std::string::npos) << run.output;

    const char* names[] = {"menu.png", "play.png", "pause.png"};
    std::vector<RgbaImage> shots;
    for (const char* name : names) {
        std::optional<RgbaImage> image = ImageFile::read(folder.path() / name);
        ASSERT_TRUE(image) << name << " is missing or not a PNG";
        EXPECT_EQ(image->width, 1280) << name;
        EXPECT_EQ(image->height, 720) << name;
        EXPECT_LT(shareOfCommonest(*image), 0.9) << name << " is (nearly) one colour";
        shots.push_back(std::move(*image));
    }
    for (std::size_t i = 0; i < shots.size(); ++i)
        for (std::size_t j = i + 1; j < shots.size(); ++j)
            EXPECT_GT(difference(shots[i], shots[j]), 0.05) << names[i] << " and " << names[j] << " look the same";
}

TEST(MenuToLevel5, WithoutADisplayTheRunStopsWithOneLineBeforeAnyScript) {
    ScratchFolder folder;
    ConsoleRun run = runConsole(folder.path(), environmentWithoutDisplay());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_NE(run.errors.find("fenhollow: --window: no display found to draw the scripts on\n"), std::string::npos)
        << run.errors;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "menu.png"));
}

}  // namespace

}  // namespace fen::test
