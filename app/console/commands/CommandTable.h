#pragma once
// CommandTable: every command of the script language by name, each with the parser that reads its
// arguments and returns the action the line runs. The groups of commands add their entries here;
// a new command is one entry.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/console/script/LineReader.h"

namespace fen {

class ScriptContext;

// What a parsed command line does when it runs.
using Action = std::function<void(ScriptContext&)>;

class CommandTable {
public:
    // Reads the arguments after the command's name (the table checks that the line ends after).
    using Parser = std::function<Action(LineReader& in)>;
    using Entries = std::map<std::string, Parser, std::less<>>;

    static const Parser* find(std::string_view name);
    // Every command's name, in order (the console guide documents each).
    static std::vector<std::string> names();
};

}  // namespace fen
