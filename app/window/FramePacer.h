#pragma once
// FramePacer: how often the window runs the game and draws it. A focused window runs at the cap
// (frames a second; 0 leaves it to vsync alone), an unfocused one at 10 frames a second, a minimised
// one draws nothing and runs at the unfocused pace. While the window is unfocused or minimised the
// game stands still (no game time passes: the player is away, and a level must not go on without
// them), so its screen stays as it was and is not drawn again: a frame whose screen would look the
// same as the last one drawn (nothing moved, no input) is skipped. The runner asks after each frame
// how long to wait for the next one; input wakes it earlier.

#include <chrono>

namespace fen {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int defaultCap = 60;
    static constexpr int unfocusedFps = 10;

    struct WindowState {
        bool focused = true;
        bool minimised = false;
    };

    explicit FramePacer(int capFps = defaultCap) { setCap(capFps); }

    // Frames a second for a focused window; 0 or less: as fast as vsync lets it.
    void setCap(int fps) { capFps = fps > 0 ? fps : 0; }
    int cap() const { return capFps; }

    // Whether this frame is drawn at all (a minimised window shows nothing).
    static bool draws(const WindowState& state) { return !state.minimised; }
    // Whether game time passes in this frame: only while the player is at the window.
    static bool gameTimeRuns(const WindowState& state) { return state.focused && !state.minimised; }

    // When the next frame should start, given when this one was due to start; a frame that ran
    // late starts the count afresh from `now` rather than hurrying to catch up.
    Clock::time_point nextFrame(Clock::time_point due, Clock::time_point now, const WindowState& state) const;

private:
    int capFps = defaultCap;
};

}  // namespace fen
