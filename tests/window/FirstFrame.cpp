// How long the game takes from launch to its first main-menu frame in a 1280x720 window, against an
// empty SDL OpenGL window's first frame measured in the same run: a measurement to read, not a test.
// Each launch is a new process (this program started again as a child), which reports the moment
// its first frame was shown; launches alternate between the empty window, the game with its cache
// folder kept from the launch before (a player's every start) and the game with an empty cache folder
// (the very first start). Run under a display, e.g.
//   SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1920x1080x24" build/tests/first_frame [rounds]
// The last line reads `empty_ms=… menu_ms=… menu_cold_ms=… ratio=…` (medians; ratio is menu/empty).

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "app/window/WindowGame.h"
#include "platform/runtime/ScratchFolder.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

long long nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

void reportShown() {
    glFinish();
    std::printf("%lld\n", nowNs());
    std::fflush(stdout);
}

int emptyWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) return 1;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {}
    glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    reportShown();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

int gameWindow(const char* dataFolder) {
    fen::WindowOptions options;
    options.dataFolder = dataFolder;
    options.sizeGiven = true;
    fen::WindowGame game(options);
    while (!game.shownOnce())
        if (!game.frame()) return 1;
    reportShown();
    return game.close();
}

// Starts this program again as `--child KIND DATA` and returns the milliseconds from just before the
// start to the child's first frame, or a negative number when it failed.
double launch(const char* kind, const std::filesystem::path& data, const std::filesystem::path& cache) {
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string dataArg = data.string();
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> args{self.data(), const_cast<char*>("--child"), const_cast<char*>(kind), dataArg.data(),
                            nullptr};
    long long started = nowNs();
    pid_t child = 0;
    int failed = posix_spawn(&child, self.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (failed) {
        close(out[0]);
        return -1;
    }
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) return -1;
    return static_cast<double>(std::atoll(text.c_str()) - started) / 1e6;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && !std::strcmp(argv[1], "--child")) {
        if (!std::strcmp(argv[2], "empty")) return emptyWindow();
        return gameWindow(argv[3]);
    }
    int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    fen::ScratchFolder root;
    std::filesystem::path data = root.path() / "data", cache = root.path() / "cache",
                          noCache = root.path() / "no-cache";
    std::filesystem::create_directories(data);
    // The first launch makes the store and the cache; it is not counted.
    if (launch("menu", data, cache) < 0) {
        std::fprintf(stderr, "first_frame: the game did not show a frame (is there a display?)\n");
        return 1;
    }
    std::vector<double> empty, menu, cold;
    for (int r = 0; r < rounds; ++r) {
        std::filesystem::remove_all(noCache);
        double e = launch("empty", data, cache), m = launch("menu", data, cache), c = launch("menu", data, noCache);
        if (e < 0 || m < 0 || c < 0) {
            std::fprintf(stderr, "first_frame: a launch failed\n");
            return 1;
        }
        std::printf("round %d: empty_ms=%.1f menu_ms=%.1f menu_cold_ms=%.1f\n", r + 1, e, m, c);
        empty.push_back(e);
        menu.push_back(m);
        cold.push_back(c);
    }
    std::printf("empty_ms=%.1f menu_ms=%.1f menu_cold_ms=%.1f ratio=%.2f\n", median(empty), median(menu), median(cold),
                median(menu) / median(empty));
    return 0;
}
