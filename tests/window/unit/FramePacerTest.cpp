/*
 * Checks how the due time of the next frame follows from the last due time, the current time, the
 * cap and the window's state. The times all derive from a single clock reading per test and are
 * passed in, so nothing sleeps and the machine's speed doesn't matter.
 */
#include <gtest/gtest.h>

#include "app/window/FramePacer.h"

namespace fen {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

TEST(FramePacerTest, PacesByTheWindowsState) {
    struct Case {
        const char* what;
        int cap;
        FramePacer::WindowState state;
        double seconds;
        bool gameTimeRuns;
    };
    // A state lists focus first, then minimised. Without focus or minimised, the wait is 0.1 s
    // whatever the cap, even with none.
    const Case cases[] = {
        {"focused, at the cap", 60, {true, false}, 1.0 / 60.0, true},
        {"focused, another cap", 30, {true, false}, 1.0 / 30.0, true},
        {"without the focus", 60, {false, false}, 0.1, false},
        {"minimised", 60, {true, true}, 0.1, false},
        {"minimised without the focus", 60, {false, true}, 0.1, false},
        {"no cap: vsync alone", 0, {true, false}, 0.0, true},
        {"a negative cap is no cap", -5, {true, false}, 0.0, true},
        {"no cap still slows without the focus", 0, {false, false}, 0.1, false},
    };
    Clock::time_point due = Clock::now();
    for (const Case& c : cases) {
        FramePacer pacer(c.cap);
        // Passing due as the current time too makes the frame exactly punctual, so the difference
        // is the whole interval: about 16.7 ms at a cap of 60.
        Clock::time_point next = pacer.nextFrame(due, due, c.state);
        EXPECT_NEAR(std::chrono::duration<double>(next - due).count(), c.seconds, 1e-6) << c.what;
        EXPECT_EQ(FramePacer::draws(c.state), !c.state.minimised) << c.what;
        EXPECT_EQ(FramePacer::gameTimeRuns(c.state), c.gameTimeRuns) << c.what;
    }
}

// A frame that ran long is followed at once, then the pace holds from there: no burst to catch up.
TEST(FramePacerTest, ALateFrameRestartsTheCount) {
    FramePacer pacer(60);
    Clock::time_point due = Clock::now();
    Clock::time_point late = due + milliseconds(50);
    // The frame after due was expected at about 16.7 ms but it is already 50 ms, so the next is
    // due right now and the one after it a full interval later.
    Clock::time_point next = pacer.nextFrame(due, late, {true, false});
    EXPECT_EQ(next, late);
    EXPECT_NEAR(std::chrono::duration<double>(pacer.nextFrame(next, next, {true, false}) - next).count(), 1.0 / 60.0,
                1e-6);
}

}  // namespace
}  // namespace fen
