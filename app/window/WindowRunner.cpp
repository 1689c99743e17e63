#include "app/window/WindowRunner.h"

#include <chrono>
#include <thread>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/GameSession.h"
#include "app/window/DisplaySettings.h"
#include "app/window/FramePacer.h"
#include "app/window/GameRadar.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/sdl/SdlAudioBackend.h"
#include "platform/render/WindowPresenter.h"
#include "platform/runtime/Log.h"
#include "platform/services/Services.h"

namespace fen {

namespace {

// Wires the window into the engine for as long as it lives, and unwires it before the window goes
// (also when a scene fails to load), so nothing is left pointing at a closed window.
class Wiring {
public:
    Wiring(GameSession& session, WindowPresenter& presenter, AudioBackend* sound, RadarSource& radar, const bool& drawing)
        : session(session) {
        if (sound) AudioSource::setBackend(sound);
        Services::ads().setPresenter(&presenter.ads());
        presenter.setRadar(&radar);
        session.runtime().setRenderStep([&presenter, &drawing] {
            if (drawing) presenter.present();
        });
    }
    Wiring(const Wiring&) = delete;
    Wiring& operator=(const Wiring&) = delete;
    ~Wiring() {
        session.runtime().setRenderStep({});
        Services::ads().setPresenter(nullptr);
        AudioSource::setBackend(nullptr);
    }

private:
    GameSession& session;
};

std::filesystem::path screenshotFile(const std::filesystem::path& dataFolder) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::ostringstream name;
    name << "fenhollow-" << std::put_time(&local, "%Y%m%d-%H%M%S") << ".png";
    return dataFolder / "screenshots" / name.str();
}

void saveScreenshot(const WindowPresenter& presenter, const std::filesystem::path& dataFolder) {
    std::filesystem::path file = screenshotFile(dataFolder);
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::string problem = presenter.saveScreenshot(file);
    if (problem.empty()) Log::info("Screenshot saved to " + file.string());
    else Log::warning("The screenshot could not be saved: " + problem);
}

// A focused window sleeps to its next frame; one without the focus waits for an event at most that
// long, so that coming back to it answers at once.
void waitFor(FramePacer::Clock::time_point due, const FramePacer::WindowState& state) {
    if (state.focused && !state.minimised) {
        std::this_thread::sleep_until(due);
        return;
    }
    WindowPresenter::waitForEvent(std::chrono::duration<double>(due - FramePacer::Clock::now()).count());
}

// The stored cap, or with none and vsync on the display's own rate.
int frameCapOf(const DisplaySettings& display, const WindowPresenter& presenter) {
    if (display.frameCap() > 0) return display.frameCap();
    return display.vsyncOn() ? presenter.refreshRate() : 0;
}

}  // namespace

bool WindowRunner::displayAvailable() { return WindowPresenter::displayAvailable(); }

int WindowRunner::run(const WindowOptions& options) {
    GameSession session({options.dataFolder, true, false});
    std::unique_ptr<WindowPresenter> presenter;
    const WindowOptions opened = DisplaySettings::remembered(options);
    try {
        presenter = std::make_unique<WindowPresenter>(WindowPresenter::Options{opened.width, opened.height, opened.fullscreen, GameSession::assetsFolder() / "ui"});
    } catch (const std::exception& e) {
        std::cerr << "fenhollow: " << e.what() << '\n';
        return 1;
    }
    std::unique_ptr<SdlAudioBackend> sound;
    if (!options.mute) sound = std::make_unique<SdlAudioBackend>(GameSession::assetsFolder() / "sounds");
    GameRadar radar;
    bool drawing = true;
    Wiring wiring(session, *presenter, sound.get(), radar, drawing);
    presenter->skipStillFrames(true);
    FramePacer pacer;
    Services::ads().offerDesktopKinds(options.allAds);
    DisplaySettings display(presenter->windowHandle());
    session.runtime().loadScene(0);
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    try {
        while (presenter->pollEvents(true)) {
            Clock::time_point now = Clock::now();
            float seconds = std::chrono::duration<float>(now - last).count();
            last = now;
            FramePacer::WindowState state{presenter->focused(), presenter->minimised()};
            drawing = FramePacer::draws(state);
            session.play(std::min(seconds, longestFrame));
            if (presenter->takeScreenshotRequest()) saveScreenshot(*presenter, options.dataFolder);
            display.apply();
            pacer.setCap(frameCapOf(display, *presenter));
            due = pacer.nextFrame(due, Clock::now(), state);
            waitFor(due, state);
        }
    } catch (const SceneLoadError& e) {
        std::cerr << "fenhollow: " << e.what() << '\n';
        return 1;
    }
    return session.closeForExit();
}

}  // namespace fen
