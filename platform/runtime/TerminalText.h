#pragma once
// TerminalText: a log line as a terminal shows it. The log keeps the game's text markup
// (<color=yellow>…</color>, <color=#RRGGBB>, <b>, <i>, <size=…>); written to a terminal the colours
// become the terminal's own (ANSI) colours, bold and italics its own; written anywhere else (a
// file, a pipe) the tags are dropped. A tag that is not markup stays as it is.

#include <string>
#include <string_view>

namespace fen {

class TerminalText {
public:
    static std::string forTerminal(std::string_view line);
    static std::string plain(std::string_view line);
};

}  // namespace fen
