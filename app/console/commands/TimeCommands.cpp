/*
 * Moves the game forward by loading scenes, running counted frames or waiting for a time, and sets
 * the step those frames use. Times become frame counts through the context's framesFor, and the
 * frames themselves run through its runFrames. A step set with dt stays in force for later
 * commands until it is set again.
 */
#include "app/console/commands/TimeCommands.h"

#include "app/console/commands/ArgumentValues.h"
#include "app/console/context/ScriptContext.h"
#include "app/console/context/ScriptHost.h"
#include "app/console/expressions/ExpressionParser.h"
#include "app/console/expressions/Literal.h"
#include "app/console/script/ScriptError.h"
#include "app/console/values/ValueText.h"
#include "platform/engine/Runtime.h"

namespace fen {

namespace {

using Shared = std::shared_ptr<const Expression>;

// Gives the scenes as "0 First, 1 Second", for the error about an unknown scene.
std::string buildList() {
    std::string list;
    for (std::size_t i = 0; i < Runtime::buildList.size(); ++i)
        list += (i ? ", " : "") + std::to_string(i) + " " + std::string(Runtime::buildList[i]);
    return list;
}

// A string is looked up by name and anything else must be an integer. Both then pass the same
// range check, so a negative index, from a lookup or from the script, gives the error that lists
// the scenes.
int sceneIndex(const Value& scene) {
    int index = scene.isString() ? Runtime::buildIndexOf(scene.asString())
                                 : static_cast<int>(ArgumentValues::integer(scene, "the scene"));
    if (index < 0 || index >= static_cast<int>(Runtime::buildList.size()))
        throw ScriptError("no scene " + ValueText::describe(scene) + " (the scenes: " + buildList() + ")");
    return index;
}

Action load(LineReader& in) {
    Shared scene;
    // A single word that ends the line is taken as the scene's name without quotes. Anything
    // longer is parsed as an expression, so a computed name or index works too.
    if (in.peek().kind == TokenKind::Word && in.peek(1).kind == TokenKind::End)
        scene = std::make_shared<Literal>(Value(in.next().text));
    else
        scene = ExpressionParser::expression(in);
    return [scene](ScriptContext& c) {
        int index = sceneIndex(scene->evaluate(c));
        c.host().runtime().loadScene(index);
        try {
            // A SceneLoadError can surface while these frames run, so they are inside the try and
            // the error is reported with the scene's name.
            c.runFrames(2);
        } catch (const SceneLoadError& e) {
            throw ScriptError("the scene " + std::string(Runtime::buildList[index]) + " failed to load: " + e.what());
        }
    };
}

Action frames(LineReader& in) {
    Shared count = ExpressionParser::expression(in);
    return [count](ScriptContext& c) {
        std::int64_t n = ArgumentValues::integer(count->evaluate(c), "the number of frames");
        if (n < 0) throw ScriptError("cannot run a negative number of frames");
        // Exactly 10^12 is still allowed, and 0 runs nothing.
        if (n > ScriptContext::mostFrames) throw ScriptError("frames would run more than 10^12 frames");
        c.runFrames(n);
    };
}

Action wait(LineReader& in) {
    Shared seconds = ExpressionParser::expression(in);
    return [seconds](ScriptContext& c) {
        // A part of a frame counts as a whole one: with a step of 0.25, waiting 1.1 s runs 5
        // frames.
        c.runFrames(c.framesFor(ArgumentValues::duration(seconds->evaluate(c), "wait's time"), "wait"));
    };
}

Action dt(LineReader& in) {
    Shared seconds = ExpressionParser::expression(in);
    return [seconds](ScriptContext& c) {
        // A step of 0 is accepted: frames still runs, but wait then throws for a time above 0.
        c.setDt(static_cast<float>(ArgumentValues::duration(seconds->evaluate(c), "the frame step")));
    };
}

}  // namespace

void TimeCommands::add(CommandTable::Entries& entries) {
    entries["load"] = load;
    entries["frames"] = frames;
    entries["wait"] = wait;
    entries["dt"] = dt;
}

}  // namespace fen
