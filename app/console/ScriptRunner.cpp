/*
 * Resets the shared engine state, then executes the script's actions one after another against a
 * ScriptContext, which keeps the counts of passed and failed expectations. Exceptions from a line
 * become text in runLine, and a non-empty text ends the loop. The counts are read after the loop,
 * so a stopped script still reports what it had reached.
 */
#include "app/console/ScriptRunner.h"

#include "app/console/Script.h"
#include "app/console/context/ScriptContext.h"
#include "app/console/context/ScriptDisplay.h"
#include "app/console/context/ScriptHost.h"
#include "app/console/script/ScriptError.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Runtime.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/input/Input.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/services/AdService.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/StoreLinks.h"
#include "platform/ui/FocusNavigator.h"

namespace fen {

namespace {

// Runs one line; returns the error that stops the script, or an empty string.
std::string runLine(const Script::Line& line, ScriptContext& context) {
    // The specific handlers come first, because the std::exception handler would otherwise take
    // the types derived from it and add its engine prefix.
    try {
        line.action(context);
        return {};
    } catch (const ScriptError& e) {
        return e.what();
    } catch (const ValueUnavailable& e) {
        return e.what();
    } catch (const SceneLoadError& e) {
        return std::string("a scene failed to load: ") + e.what();
    } catch (const std::exception& e) {
        return std::string("the engine failed: ") + e.what();
    }
}

// Draws the host's frames on the display while it lives, and takes the render step away before the
// host (and its runtime) can go, also when the script stops on an error.
class DrawnFrames {
public:
    // The lambda keeps the bare pointer, so the display must outlive this object.
    DrawnFrames(Runtime& runtime, ScriptDisplay* display) : runtime(runtime) {
        if (display) runtime.setRenderStep([display] { display->frame(); });
    }
    DrawnFrames(const DrawnFrames&) = delete;
    DrawnFrames& operator=(const DrawnFrames&) = delete;
    ~DrawnFrames() { runtime.setRenderStep({}); }

private:
    Runtime& runtime;
};

}  // namespace

// This state is reached through static calls or services and can outlast a host; without the
// reset, one script's held keys, log entries or play counts would leak into the next.
void ScriptRunner::prepare(ScriptHost& host) {
    Time::reset();
    Clock::set(startTicks);
    // A fixed seed makes the random sequence repeat from run to run.
    Random::seed(1);
    Input::reset();
    FocusNavigator::reset();
    host.ads().reset();
    host.analytics().reset();
    host.links().reset();
    Log::setRecording(true);
    Log::clear();
    AudioSource::clearPlayCounts();
    RenderSettings::reset();
    QualitySettings::setQualityLevel(0);
}

ScriptRunner::Outcome ScriptRunner::run(const Script& script, const std::string& file, ScriptHost& host, float dt,
                                        std::ostream& out, ScriptDisplay* display) {
    prepare(host);
    // Being a local, it is destroyed before run() returns, while the caller's host is still alive.
    DrawnFrames drawn(host.runtime(), display);
    ScriptContext context(host, dt, file, out, display);
    Outcome outcome;
    for (const auto& line : script.lines) {
        // Set before the line runs, so that whatever is reported meanwhile belongs to this line.
        context.setLine(line.number, line.text);
        std::string error = runLine(line, context);
        if (!error.empty()) {
            context.report(error);
            outcome.stopped = true;
            break;
        }
    }
    outcome.passed = context.passed();
    outcome.failed = context.failed();
    // Gives the clock back to system time after the fixed start; a line's error gets here too,
    // since runLine does not let it escape.
    Clock::useSystem();
    return outcome;
}

}  // namespace fen
