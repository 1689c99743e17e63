#pragma once
// Log: the developer log. Lines go to standard error as given (markup included; a line beyond 2,000
// bytes is cut there) and, while recording is on (the console), are kept so scripts can count them.
// Safe to call from any thread.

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
