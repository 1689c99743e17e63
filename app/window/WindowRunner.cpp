#include "app/window/WindowRunner.h"

#include <chrono>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/GameSession.h"
#include "app/window/DisplaySettings.h"
#include "app/window/GameRadar.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SdlAudioBackend.h"
#include "platform/render/WindowPresenter.h"
#include "platform/runtime/Log.h"
#include "platform/services/Services.h"

namespace fen {

namespace {

// Wires the window into the engine for as long as it lives, and unwires it before the window goes
// (also when a scene fails to load), so nothing is left pointing at a closed window.
class Wiring {
public:
    Wiring(GameSession& session, WindowPresenter& presenter, AudioBackend* sound, RadarSource& radar) : session(session) {
        if (sound) AudioSource::setBackend(sound);
        Services::ads().setPresenter(&presenter.ads());
        presenter.setRadar(&radar);
        session.runtime().setRenderStep([&presenter] { presenter.present(); });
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
    Wiring wiring(session, *presenter, sound.get(), radar);
    Services::ads().offerDesktopKinds(options.allAds);
    DisplaySettings display(presenter->windowHandle());
    session.runtime().loadScene(0);
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    try {
        while (presenter->pollEvents(true)) {
            Clock::time_point now = Clock::now();
            float seconds = std::chrono::duration<float>(now - last).count();
            last = now;
            session.play(std::min(seconds, longestFrame));
            if (presenter->takeScreenshotRequest()) saveScreenshot(*presenter, options.dataFolder);
            display.apply();
            display.pace(now);
        }
    } catch (const SceneLoadError& e) {
        std::cerr << "fenhollow: " << e.what() << '\n';
        return 1;
    }
    return session.closeForExit();
}

}  // namespace fen
