#include "app/console/LaterCommands.h"

#include "app/console/ExpressionParser.h"
#include "app/console/ScriptError.h"

namespace fen {

namespace {

Action notAvailable(const std::string& command) {
    return [command](ScriptContext&) -> void { throw ScriptError(command + " is not available yet"); };
}

CommandTable::Parser meeting(const char* command) {
    return [command](LineReader& in) {
        ExpressionParser::reference(in);
        ExpressionParser::reference(in);
        return notAvailable(command);
    };
}

}  // namespace

void LaterCommands::add(CommandTable::Entries& entries) {
    entries["touch"] = meeting("touch");
    entries["untouch"] = meeting("untouch");
    entries["autoplay"] = [](LineReader& in) {
        ExpressionParser::expression(in);
        return notAvailable("autoplay");
    };
    entries["screenshot"] = [](LineReader& in) {
        in.fileName("a file name");
        return notAvailable("screenshot");
    };
}

}  // namespace fen
