#pragma once
// ScriptRunner: runs one parsed script on a host from the console's start state: the device clock at
// 2026-03-01 12:00:00 (ticks 639079632000000000), random seed 1, every ad kind available and rewarded
// videos watched, every key released and every axis at 0, nothing recorded (log, analytics, ads, links, sound plays),
// engine time at 0 with time scale 1, default render and quality settings, and the given frame step. The store and the
// scene are the host's: a new host has an empty or kept store and no scene loaded. With a display,
// every frame of the script is drawn on it: it is the runtime's render step while the script runs.
//
// Each line runs in turn; a failed expectation is reported and the script goes on, an error is
// reported and the script stops there.

#include <cstdint>
#include <ostream>
#include <string>

namespace fen {

class Script;
class ScriptDisplay;
class ScriptHost;

class ScriptRunner {
public:
    static constexpr std::int64_t startTicks = 639079632000000000;

    struct Outcome {
        int passed = 0;
        int failed = 0;
        // An error stopped the script.
        bool stopped = false;
    };

    // `display` is not owned; nullptr runs headless.
    static Outcome run(const Script& script, const std::string& file, ScriptHost& host, float dt, std::ostream& out,
                       ScriptDisplay* display);
    // Puts the engine's class-wide state and the host's services into the start state.
    static void prepare(ScriptHost& host);
};

}  // namespace fen
