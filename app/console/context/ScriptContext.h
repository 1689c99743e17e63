#pragma once
// ScriptContext: the state of one running script — its host, the display it is drawn on (if any),
// the frame step, the values kept with `let`, the line being run and the expectations counted so far. Failed
// expectations are written to the output as they happen: "FILE:LINE: <the line>: <what was found>".

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Value.h"

namespace fen {

class Component;
class ComponentType;
class Scene;
class ScriptDisplay;
class ScriptHost;

class ScriptContext {
public:
    // `display` is not owned; nullptr for a headless run.
    ScriptContext(ScriptHost& host, float dt, std::string file, std::ostream& out, ScriptDisplay* display = nullptr);
    ~ScriptContext();
    ScriptContext(const ScriptContext&) = delete;
    ScriptContext& operator=(const ScriptContext&) = delete;

    ScriptHost& host() const { return scriptHost; }
    ScriptDisplay* display() const { return shownOn; }
    float dt() const { return step; }
    void setDt(float seconds) { step = seconds; }

    // The loaded scene; throws NotFound when none is.
    Scene& scene() const;
    // The most frames one command may run (`frames`, `wait`); a script asking for more is an error.
    static constexpr std::int64_t mostFrames = 1'000'000'000'000;
    // Runs `count` frames of the current step.
    void runFrames(std::int64_t count);
    // The frames that make `seconds` of unscaled time: ceil(seconds / dt). Throws ScriptError when
    // time is to pass with a step of 0.
    std::int64_t framesFor(double seconds, const char* command) const;

    // `let`: a later value of the same name replaces the earlier one.
    void remember(const std::string& name, const Value& value);
    // Throws ScriptError for a name never set and for an object destroyed since it was kept.
    Value recall(const std::string& name) const;

    // A component of `type` outside every scene, to read class-wide fields when no instance exists.
    Component& standIn(const ComponentType& type);

    void setLine(int number, const std::string& text);
    void pass() { ++passedCount; }
    void fail(const std::string& found);
    // Writes an error line for the current line (the script stops after it).
    void report(const std::string& message);
    int passed() const { return passedCount; }
    int failed() const { return failedCount; }

private:
    struct Kept {
        Value value;
        // The path of the object it named, when it named one (a destroyed one reads as null).
        std::string objectPath;
    };

    void write(const std::string& message);

    ScriptHost& scriptHost;
    ScriptDisplay* shownOn;
    float step;
    std::string file;
    std::ostream& out;
    int lineNumber = 0;
    std::string lineText;
    int passedCount = 0;
    int failedCount = 0;
    std::map<std::string, Kept> kept;
    std::map<const ComponentType*, std::unique_ptr<Component>> standIns;
};

}  // namespace fen
