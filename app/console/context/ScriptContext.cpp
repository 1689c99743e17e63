#include "app/console/context/ScriptContext.h"

#include <cmath>

#include "app/console/context/ScriptHost.h"
#include "app/console/script/ScriptError.h"
#include "app/console/values/ValueText.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/engine/Runtime.h"

namespace fen {

ScriptContext::ScriptContext(ScriptHost& host, float dt, std::string file, std::ostream& out, ScriptDisplay* display)
    : scriptHost(host), shownOn(display), step(dt), file(std::move(file)), out(out) {}

ScriptContext::~ScriptContext() = default;

Scene& ScriptContext::scene() const {
    Scene* loaded = scriptHost.runtime().activeScene();
    if (!loaded) throw NotFound("no scene is loaded");
    return *loaded;
}

void ScriptContext::runFrames(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) scriptHost.frame(step);
}

std::int64_t ScriptContext::framesFor(double seconds, const char* command) const {
    // Returning first lets a time of 0 work with a step of 0; the next check keeps the division
    // below from dividing by zero.
    if (seconds <= 0) return 0;
    if (step <= 0) throw ScriptError(std::string(command) + " needs time to pass, but the frame step is 0 (dt 0)");
    // A hair below the exact quotient, so that 2.0 / (1/64) is 128 frames and not 129.
    double frames = std::ceil(seconds / static_cast<double>(step) - 1e-9);
    // Compared as a double before the cast, so a huge quotient cannot overflow the integer.
    if (frames > static_cast<double>(mostFrames))
        throw ScriptError(std::string(command) + " would run more than 10^12 frames");
    return static_cast<std::int64_t>(frames);
}

void ScriptContext::remember(const std::string& name, const Value& value) {
    Kept entry{value, {}};
    // The path is recorded while the object is alive, since it can no longer be read after
    // destruction.
    if (value.asObject()) entry.objectPath = ValueText::show(value);
    kept[name] = std::move(entry);
}

Value ScriptContext::recall(const std::string& name) const {
    auto it = kept.find(name);
    if (it == kept.end()) throw ScriptError("$" + name + " is not set (no `let " + name + " = ...` before this line)");
    const Kept& entry = it->second;
    // A stored path with a null object means it was destroyed since. A value that was null when
    // kept has no path and is returned as it is.
    if (!entry.objectPath.empty() && !entry.value.asObject())
        throw ScriptError("$" + name + " named " + entry.objectPath + ", which has been destroyed since");
    return entry.value;
}

Component& ScriptContext::standIn(const ComponentType& type) {
    // Made once per type and then reused; the context owns it, so the reference lasts as long as
    // the context.
    auto& made = standIns[&type];
    if (!made) made = ComponentRegistry::create(type);
    return *made;
}

void ScriptContext::setLine(int number, const std::string& text) {
    lineNumber = number;
    lineText = text;
}

void ScriptContext::fail(const std::string& found) {
    ++failedCount;
    write(found);
}

void ScriptContext::report(const std::string& message) { write(message); }

void ScriptContext::write(const std::string& message) {
    // Gives, for example, "run.txt:12: expect 2 == 3: found 2".
    out << file << ':' << lineNumber << ": " << lineText << ": " << message << '\n';
}

}  // namespace fen
