#pragma once
// Log: the developer log. Lines are taken as given, markup included (a line beyond 2,000 bytes is
// cut there). While recording is on (the console) they are kept as they are, so scripts count them
// by their own text. Echoed to standard error, the markup shows as the terminal's colours, or is
// dropped when standard error is not a terminal (or NO_COLOR is set). Safe to call from any thread.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fen {

class Log {
public:
    static void info(std::string_view line);
    static void warning(std::string_view line);
    static void error(std::string_view line);

    static void setEcho(bool toStandardError);
    static void setRecording(bool keepLines);
    // Lines recorded since the last clear that contain `text`.
    static std::size_t count(std::string_view text);
    static std::vector<std::string> lines();
    static void clear();
};

}  // namespace fen
