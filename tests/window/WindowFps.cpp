// Frames per second of the game in a 1280x720 window, playing one real level with the autoplayer
// at the controls: a measurement to read, not a test. Run under a display, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/tests/window_fps --level 16 --quality 1 --seconds 10
// Options: --level N (1..21, default 9), --quality Q (1..3, default 1), --seconds S (default 10),
// --environment E (1..3, default 1). The first second is not counted (the level loads and the ground
// is built); the last line reads `fps=… frame_ms_median=… frame_ms_p99=…`.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/autoplay/Autoplayer.h"
#include "app/session/GameSession.h"
#include "game/state/ProgressKeys.h"
#include "platform/engine/Runtime.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/WindowPresenter.h"
#include "platform/runtime/ScratchFolder.h"

namespace {

struct Options {
    int level = 9;
    int quality = 1;
    int environment = 1;
    double seconds = 10.0;
};

// Reads name and value pairs; after the increment the name sits at i - 1. A name without a value,
// an unknown name or trailing characters after the number make it fail, and main then prints the
// usage. Whole-number options are cut towards zero, so 9.7 becomes 9.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        bool hasValue = i + 1 < argc;
        if (!hasValue) return false;
        const char* value = argv[++i];
        char* end = nullptr;
        double number = std::strtod(value, &end);
        if (*end != '\0') return false;
        if (!std::strcmp(argv[i - 1], "--level"))
            o.level = static_cast<int>(number);
        else if (!std::strcmp(argv[i - 1], "--quality"))
            o.quality = static_cast<int>(number);
        else if (!std::strcmp(argv[i - 1], "--environment"))
            o.environment = static_cast<int>(number);
        else if (!std::strcmp(argv[i - 1], "--seconds"))
            o.seconds = number;
        else
            return false;
    }
    // Ranges are checked once at the end, so the defaults and the given values pass through the
    // same test.
    return o.level >= 1 && o.level <= 21 && o.quality >= 1 && o.quality <= 3 && o.environment >= 1 &&
           o.environment <= 3 && o.seconds > 0.0;
}

// Sorts its own copy, leaving the caller's order alone. The index is rounded down and held to the
// last element: of 50 values, share 0.99 gives 49.5 and so index 49. The list must not be empty,
// or size() - 1 would wrap round.
double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    std::size_t at = std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())));
    return values[at];
}

}  // namespace

int main(int argc, char** argv) {
    using namespace fen;
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: window_fps [--level 1..21] [--quality 1..3] [--environment 1..3] [--seconds S]\n");
        return 2;
    }
    if (!WindowPresenter::displayAvailable()) {
        std::fprintf(stderr, "window_fps: no display\n");
        return 1;
    }
    // Declared before the session, so it is destroyed after it.
    ScratchFolder folder;
    GameSession session({folder.path(), false, false});
    WindowPresenter presenter({1280, 720, false});
    session.runtime().setRenderStep([&] { presenter.present(); });
    // The choices are stored before loadScene, so that anything the scene reads while loading is
    // already this run's.
    Prefs::setInt(keys::CurrentLevel, options.level);
    Prefs::setInt(keys::ENV, options.environment);
    Prefs::setInt(keys::Quality, options.quality);
    QualitySettings::setQualityLevel(options.quality);
    session.runtime().loadScene(Runtime::gameplayScene);

    using Clock = std::chrono::steady_clock;
    Autoplayer player;
    std::vector<double> frameMs;
    // A default time point in `counted` means that counting has not begun.
    Clock::time_point begin = Clock::now(), last = begin, counted{};
    while (true) {
        Clock::time_point now = Clock::now();
        double sinceBegin = std::chrono::duration<double>(now - begin).count();
        // The game's step is capped at 0.1 s, so a long stall does not become one huge step; the
        // recorded frame times are not capped.
        float step = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
        if (sinceBegin >= 1.0) {
            // The first pass beyond the second only marks the start, because the frame it would
            // record began before counting did.
            if (counted == Clock::time_point{})
                counted = now;
            else
                frameMs.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        }
        // Tested after the push, so the frame that crosses the limit is still included.
        if (counted != Clock::time_point{} && std::chrono::duration<double>(now - counted).count() >= options.seconds)
            break;
        last = now;
        presenter.pollEvents(false);
        if (!player.finished()) player.step();
        // A zero step, possible when the clock has not advanced, is replaced by a sixtieth of a
        // second.
        session.frame(step > 0.0f ? step : 1.0f / 60.0f);
    }
    player.letGo();
    // The render step holds a reference to the presenter, which is destroyed before the session,
    // so it is cleared first.
    session.runtime().setRenderStep({});
    if (frameMs.empty()) return 1;
    double total = 0.0;
    for (double ms : frameMs) total += ms;
    std::printf("level %d, environment %d, quality %d, %dx%d, %zu frames, %d meshes drawn in the last\n", options.level,
                options.environment, options.quality, presenter.frameSize().x, presenter.frameSize().y, frameMs.size(),
                presenter.meshesDrawn());
    // The fps is the mean over the counted time, not the inverse of the median: 600 frames
    // totalling 10000 ms give 60.
    std::printf("fps=%.1f frame_ms_median=%.2f frame_ms_p99=%.2f\n",
                1000.0 * static_cast<double>(frameMs.size()) / total, percentile(frameMs, 0.5),
                percentile(frameMs, 0.99));
    return 0;
}
