// The processor time the game in a 1280x720 window takes over ten seconds on its main menu, every
// thread counted (the software GL's too): a measurement to read, not a test. Each case is a new
// process (this program started again as a child) playing the real window loop; the time is read
// from /proc after three seconds of settling. Cases: the menu with its 3D backdrop moving at the
// frame cap, the same window without the focus (another window took it), the window minimised (or
// hidden where no window manager minimises it), and a still menu (the game paused, as under the
// pause dialog: nothing moves, not even the clouds). Run under a display, e.g.
//   SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1920x1080x24" build/tests/idle_cpu [seconds]
// Each line reads `case=… cpu_percent=… (of one core) fps=…`, the frames drawn a second over the
// same time: a loaded machine that cannot keep the cap shows here, so the share is read with it.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <SDL2/SDL.h>

#include "app/window/WindowGame.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/ScratchFolder.h"
#include "platform/runtime/Time.h"

extern char** environ;

namespace {

using namespace fen;

constexpr double settleSeconds = 3.0;

void hide(Scene& scene, const char* path) {
    if (GameObject* object = scene.findByPath(path)) object->setActive(false);
}

// Plays the window until told to stop (SIGTERM reaches SDL as a quit), in the state the case names,
// and writes the frames it drew a second after settling into `fpsFile`.
int child(const std::string& kind, const char* dataFolder, const char* fpsFile) {
    WindowOptions options;
    options.dataFolder = dataFolder;
    options.sizeGiven = true;
    WindowGame game(options);
    // A returning player: no intro, no first-run dialogs.
    Prefs::setInt("MainMenuAnim", 1);
    Prefs::setInt("Tutorial", 1);
    Prefs::setString("Name", "Luna");
    SDL_Window* other = nullptr;
    bool arranged = false;
    auto start = std::chrono::steady_clock::now();
    auto settled = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                               std::chrono::duration<double>(settleSeconds));
    std::uint64_t framesAtSettle = 0;
    bool counting = false;
    while (game.frame()) {
        if (!counting && std::chrono::steady_clock::now() >= settled) {
            counting = true;
            framesAtSettle = game.framesShown();
        }
        if (arranged || std::chrono::steady_clock::now() - start < std::chrono::milliseconds(500)) continue;
        arranged = true;
        if (Scene* menu = game.runtime().activeScene()) {
            hide(*menu, "/Canvas/CalendarDialog");
            if (kind == "still") Time::setTimeScale(0.0f);
        }
        if (kind == "unfocused") {
            other = SDL_CreateWindow("other", 0, 0, 200, 200, SDL_WINDOW_SHOWN);
            SDL_RaiseWindow(other);
            SDL_SetWindowInputFocus(other);
        }
        if (kind == "minimised") {
            SDL_MinimizeWindow(game.window());
            // Without a window manager nothing minimises a window; hidden is the nearest state.
            SDL_PumpEvents();
            if (!(SDL_GetWindowFlags(game.window()) & SDL_WINDOW_MINIMIZED)) SDL_HideWindow(game.window());
        }
    }
    double counted = std::chrono::duration<double>(std::chrono::steady_clock::now() - settled).count();
    std::ofstream(fpsFile) << (counting && counted > 0.0
                                   ? static_cast<double>(game.framesShown() - framesAtSettle) / counted
                                   : 0.0);
    if (other) SDL_DestroyWindow(other);
    return game.close();
}

double cpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command's closing parenthesis: state is the 3rd, utime the 14th, stime the 15th.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0.0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i >= 14) ticks += std::atof(field.c_str());
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Measured {
    double percent = -1.0;
    double fps = 0.0;
};

// Starts a child for the case and returns the share of one core it used over `seconds` (-1 when it
// did not run) and the frames it drew a second.
Measured measure(const char* kind, const std::filesystem::path& data, double seconds) {
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string dataArg = data.string();
    std::string fpsArg = (data.parent_path() / (data.filename().string() + "-" + kind + ".fps")).string();
    std::vector<char*> args{
        self.data(), const_cast<char*>("--child"), const_cast<char*>(kind), dataArg.data(), fpsArg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, args.data(), environ) != 0) return {};
    std::this_thread::sleep_for(std::chrono::duration<double>(settleSeconds));
    double before = cpuSeconds(pid);
    auto from = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    double used = cpuSeconds(pid) - before;
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    Measured measured{100.0 * used / wall, 0.0};
    std::ifstream(fpsArg) >> measured.fps;
    std::filesystem::remove(fpsArg);
    return measured;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && !std::strcmp(argv[1], "--child")) return child(argv[2], argv[3], argv[4]);
    double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    if (seconds <= 0.0) seconds = 10.0;
    ScratchFolder scratch;
    const std::filesystem::path data = scratch.path() / "data";
    int failures = 0;
    for (const char* kind : {"menu", "unfocused", "minimised", "still"}) {
        Measured measured = measure(kind, data, seconds);
        if (measured.percent < 0) {
            std::fprintf(stderr, "idle_cpu: the %s window did not run (is there a display?)\n", kind);
            ++failures;
            continue;
        }
        std::printf("case=%s seconds=%.0f cpu_percent=%.1f fps=%.1f\n", kind, seconds, measured.percent, measured.fps);
        std::fflush(stdout);
    }
    return failures ? 1 : 0;
}
