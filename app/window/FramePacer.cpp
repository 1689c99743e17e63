/*
 * Adds one frame interval to the time the last frame was due.
 */
#include "app/window/FramePacer.h"

namespace fen {

FramePacer::Clock::time_point FramePacer::nextFrame(Clock::time_point due, Clock::time_point now,
                                                    const WindowState& state) const {
    int fps = state.focused && !state.minimised ? capFps : unfocusedFps;
    if (fps <= 0) return now;
    auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    Clock::time_point next = due + interval;
    // At 60 a second, due 0 ms gives 16.7 ms; with now at 40 ms, 40.
    return next < now ? now : next;
}

}  // namespace fen
