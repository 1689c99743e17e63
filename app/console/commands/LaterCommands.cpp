/*
 * Adds commands that force physics contacts, save the drawn frame or start the autoplayer.
 * Arguments are read when the line is parsed, but objects, the physics world and the display are
 * looked up when the action runs. Each failure found there becomes a ScriptError that says what
 * was lacking.
 */
#include "app/console/commands/LaterCommands.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "app/console/commands/AutoplayCommand.h"
#include "app/console/context/ScriptContext.h"
#include "app/console/context/ScriptDisplay.h"
#include "app/console/expressions/ExpressionParser.h"
#include "app/console/expressions/ReferenceExpression.h"
#include "app/console/references/ReferenceResolver.h"
#include "app/console/script/ScriptError.h"
#include "platform/physics/PhysicsWorld.h"

namespace fen {

namespace {

// screenshot FILE: the file's folders are made as needed, so a script can keep its shots together.
Action screenshot(const std::filesystem::path& file) {
    return [file](ScriptContext& c) {
        ScriptDisplay* display = c.display();
        if (!display) throw ScriptError("screenshot needs --window (a headless run draws nothing)");
        std::error_code problem;
        // The error_code overload reports through problem instead of throwing. A bare file name
        // has no parent path, so no folder is made and problem stays clear; a folder that already
        // exists is no error either.
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), problem);
        if (problem)
            throw ScriptError("cannot make the folder " + file.parent_path().string() + ": " + problem.message());
        // An empty string means the file was saved; otherwise the string is the reason it was not.
        std::string failure = display->saveScreenshot(file);
        if (!failure.empty()) throw ScriptError("the screenshot could not be saved: " + failure);
    };
}

// touch / untouch A B: from the next physics step A's collider meets B's trigger wherever they are,
// or stops being forced to.
CommandTable::Parser meeting(bool touching) {
    // Builds the parser for either command, with the direction fixed by the flag. Each reference's
    // source text is kept beside it so that errors can quote what the script wrote.
    return [touching](LineReader& in) -> Action {
        std::size_t start = in.position();
        auto a = std::make_shared<const ReferenceExpression>(ExpressionParser::reference(in));
        std::string aText = in.textFrom(start);
        start = in.position();
        auto b = std::make_shared<const ReferenceExpression>(ExpressionParser::reference(in));
        std::string bText = in.textFrom(start);
        return [touching, a, aText, b, bText](ScriptContext& c) {
            // The order matters: the first object supplies the collider and the second the
            // trigger.
            GameObject& toucher = ReferenceResolver::objectOf(a->evaluate(c), aText);
            GameObject& trigger = ReferenceResolver::objectOf(b->evaluate(c), bText);
            PhysicsWorld* world = PhysicsWorld::current();
            if (!world) throw ScriptError("there is no physics world");
            bool met = touching ? world->touch(toucher, trigger) : world->untouch(toucher, trigger);
            if (!met) throw ScriptError(aText + " has no live collider or " + bText + " no live trigger");
        };
    };
}

}  // namespace

void LaterCommands::add(CommandTable::Entries& entries) {
    entries["touch"] = meeting(true);
    entries["untouch"] = meeting(false);
    entries["autoplay"] = AutoplayCommand::parse;
    entries["screenshot"] = [](LineReader& in) { return screenshot(in.fileName("a file name")); };
}

}  // namespace fen
