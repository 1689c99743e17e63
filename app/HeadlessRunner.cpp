/*
 * Drives a GameSession from the main menu in a loop that ends on a signal or when the requested
 * game time is used up. The signal handler only sets a flag, which the loop reads between frames,
 * so a frame is never cut short and closeForExit runs afterwards.
 */
#include "app/HeadlessRunner.h"

#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "app/session/GameSession.h"
#include "platform/runtime/Log.h"

namespace fen {

namespace {

// A handler may interrupt any instruction, and this type is one it may portably write.
volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) { stopRequested = 1; }

}  // namespace

int HeadlessRunner::run(const std::filesystem::path& dataFolder, double step, std::optional<double> seconds) {
    GameSession session({dataFolder, true, false});
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    session.runtime().loadScene(Runtime::mainMenuScene);
    const auto frameLength = std::chrono::duration<double>(step);
    auto nextFrame = std::chrono::steady_clock::now();
    double played = 0.0;
    try {
        // Counts game time, not clock time: 1 second at a step of 0.25 plays four frames.
        while (!stopRequested && (!seconds || played < *seconds)) {
            session.play(static_cast<float>(step));
            played += step;
            if (seconds) continue;
            // Each deadline builds on the previous one, so late wake-ups do not add up; after a
            // slow frame the sleep returns at once until the loop has caught up.
            nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameLength);
            std::this_thread::sleep_until(nextFrame);
        }
    } catch (const SceneLoadError& e) {
        std::cerr << "fenhollow: " << e.what() << '\n';
        return 1;
    }
    return session.closeForExit();
}

}  // namespace fen
