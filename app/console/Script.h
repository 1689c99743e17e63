#pragma once
// Script: a scenario file parsed into one action per command line. The whole file is parsed before
// anything runs, so a script with a broken line runs nothing: the first broken line is kept with
// its message.

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "app/console/commands/CommandTable.h"

namespace fen {

class Script {
public:
    struct Line {
        int number = 0;
        // The command as written, without its comment.
        std::string text;
        Action action;
    };
    struct Broken {
        int number = 0;
        std::string text;
        std::string message;
    };

    static Script parse(std::istream& source);
    // Parses one command line; throws ScriptError. Blank and comment lines give an empty action.
    static Action parseLine(const std::string& line, std::string& commandText);

    std::vector<Line> lines;
    std::optional<Broken> broken;
};

}  // namespace fen
