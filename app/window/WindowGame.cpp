#include "app/window/WindowGame.h"

#include <ctime>
#include <iomanip>
#include <sstream>
#include <thread>

#include "platform/audio/AudioSource.h"
#include "platform/runtime/Log.h"
#include "platform/services/Services.h"

namespace fen {

namespace {

std::filesystem::path screenshotFile(const std::filesystem::path& dataFolder) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::ostringstream name;
    name << "fenhollow-" << std::put_time(&local, "%Y%m%d-%H%M%S") << ".png";
    return dataFolder / "screenshots" / name.str();
}

void saveScreenshot(WindowPresenter& presenter, const std::filesystem::path& dataFolder) {
    std::filesystem::path file = screenshotFile(dataFolder);
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::string problem = presenter.saveScreenshot(file);
    if (problem.empty())
        Log::info("Screenshot saved to " + file.string());
    else
        Log::warning("The screenshot could not be saved: " + problem);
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

std::unique_ptr<WindowPresenter> openWindow(const WindowOptions& options) {
    const WindowOptions opened = DisplaySettings::remembered(options);
    try {
        return std::make_unique<WindowPresenter>(WindowPresenter::Options{
            opened.width, opened.height, opened.fullscreen, GameSession::assetsFolder() / "ui"});
    } catch (const WindowError&) {
        throw;
    } catch (const std::exception& e) {
        throw WindowError(e.what());
    }
}

}  // namespace

// The engine is wired to the window for as long as it lives and unwired before the window goes, so
// nothing is left pointing at a closed window.
WindowGame::WindowGame(const WindowOptions& options)
    : options(options), session({options.dataFolder, true, false}), presenter(openWindow(options)) {
    if (!options.mute) sound = std::make_unique<SdlAudioBackend>(GameSession::assetsFolder() / "sounds");
    if (sound) AudioSource::setBackend(sound.get());
    Services::ads().setPresenter(&presenter->ads());
    presenter->setRadar(&radar);
    session.runtime().setRenderStep([this] {
        if (drawing) presenter->present();
    });
    presenter->skipStillFrames(true);
    Services::ads().offerDesktopKinds(options.allAds);
    display = std::make_unique<DisplaySettings>(presenter->windowHandle());
    session.runtime().loadScene(Runtime::mainMenuScene);
    last = due = Clock::now();
}

// A closed session has no runtime left to unwire.
WindowGame::~WindowGame() {
    if (!closed) session.runtime().setRenderStep({});
    Services::ads().setPresenter(nullptr);
    AudioSource::setBackend(nullptr);
}

int WindowGame::close() {
    closed = true;
    return session.closeForExit();
}

bool WindowGame::frame() {
    if (!presenter->pollEvents(true)) return false;
    Clock::time_point now = Clock::now();
    float seconds = std::chrono::duration<float>(now - last).count();
    last = now;
    FramePacer::WindowState state{presenter->focused(), presenter->minimised()};
    drawing = FramePacer::draws(state);
    session.play(FramePacer::gameTimeRuns(state) ? std::min(seconds, longestFrame) : 0.0f);
    if (presenter->takeScreenshotRequest()) saveScreenshot(*presenter, options.dataFolder);
    display->apply();
    pacer.setCap(frameCapOf(*display, *presenter));
    due = pacer.nextFrame(due, Clock::now(), state);
    waitFor(due, state);
    return true;
}

}  // namespace fen
