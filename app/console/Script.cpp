/*
 * Reads a script line by line, finds each command's parser by name and stores the action it
 * returns. Parsing stops at the first ScriptError, leaving the earlier lines in `lines`, so a
 * caller must look at `broken` before running them.
 */
#include "app/console/Script.h"

#include "app/console/commands/CommandTable.h"
#include "app/console/script/LineReader.h"
#include "app/console/script/ScriptError.h"

namespace fen {

namespace {

// The command's name: a word, or words joined by dots (`pref.int`, `log.clear`).
std::string commandName(LineReader& in) {
    if (in.peek().kind != TokenKind::Word) in.fail("a command");
    std::string name = in.next().text;
    // The dot and the next word must both be attached: `pref.int` becomes one name, while `pref.
    // int` ends the name at `pref`.
    while (in.attachedSymbol(".") && in.peek(1).kind == TokenKind::Word && !in.peek(1).spaceBefore) {
        in.next();
        name += "." + in.next().text;
    }
    return name;
}

std::string trimmed(const std::string& text) {
    // Carriage returns count as blanks for files with Windows line ends. In "  wait 2 \r" begin is
    // 2 and the last kept index 7, so 6 characters remain: "wait 2".
    std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

}  // namespace

Action Script::parseLine(const std::string& line, std::string& commandText) {
    // Set before anything can throw, so a broken line is reported with its text; success replaces
    // it below.
    commandText = trimmed(line);
    LineReader in(line);
    if (in.atEnd()) return {};
    std::size_t start = in.position();
    std::string name = commandName(in);
    const CommandTable::Parser* parser = CommandTable::find(name);
    if (!parser) throw ScriptError("unknown command \"" + name + "\"");
    Action action = (*parser)(in);
    // Rejects leftovers the command's parser did not consume.
    in.expectEnd();
    commandText = in.textFrom(start);
    return action;
}

Script Script::parse(std::istream& source) {
    Script script;
    std::string line;
    for (int number = 1; std::getline(source, line); ++number) {
        std::string text;
        try {
            Action action = parseLine(line, text);
            // Blank lines are not stored but still advance `number`, which keeps reported numbers
            // equal to those in the file.
            if (action) script.lines.push_back(Line{number, text, std::move(action)});
        } catch (const ScriptError& e) {
            script.broken = Broken{number, text, e.what()};
            break;
        }
    }
    return script;
}

}  // namespace fen
