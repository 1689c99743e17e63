/*
 * Registers commands whose parsers read a line's arguments at once and return an action that does
 * the work when the script reaches that line. An object a script names is therefore looked up at
 * run time, after the earlier lines have had their effect.
 */
#include "app/console/LaterCommands.h"

#include <memory>

#include "app/autoplay/AutoplayCommand.h"
#include "app/console/ExpressionParser.h"
#include "app/console/ReferenceExpression.h"
#include "app/console/ReferenceResolver.h"
#include "app/console/ScriptError.h"
#include "platform/physics/PhysicsWorld.h"

namespace fen {

namespace {

Action notAvailable(const std::string& command) {
    // Throws when the action runs, not while parsing, so the lines above it in the script still
    // execute.
    return [command](ScriptContext&) -> void { throw ScriptError(command + " is not available yet"); };
}

// touch / untouch A B: from the next physics step A's collider meets B's trigger wherever they are,
// or stops being forced to.
CommandTable::Parser meeting(bool touching) {
    return [touching](LineReader& in) -> Action {
        std::size_t start = in.position();
        // Shared ownership lets copies of the action use one parsed expression.
        auto a = std::make_shared<const ReferenceExpression>(ExpressionParser::reference(in));
        // The source text is kept beside each reference because the messages below quote it as the
        // script wrote it.
        std::string aText = in.textFrom(start);
        start = in.position();
        auto b = std::make_shared<const ReferenceExpression>(ExpressionParser::reference(in));
        std::string bText = in.textFrom(start);
        return [touching, a, aText, b, bText](ScriptContext& c) {
            // Argument order matters: the first object supplies the collider, the second the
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
    entries["screenshot"] = [](LineReader& in) {
        // The name is read and dropped; left unread, it would fail the end-of-line check in
        // Script::parseLine.
        in.fileName("a file name");
        return notAvailable("screenshot");
    };
}

}  // namespace fen
