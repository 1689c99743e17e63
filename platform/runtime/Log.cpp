/*
 * Sends each line, whatever its level, through one write() that shortens it, echoes it to standard
 * error and records it, as the two switches say. The switches and the recorded lines share one
 * mutex-guarded state, which the other calls lock as well.
 */
#include "platform/runtime/Log.h"

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <mutex>

#include "platform/runtime/TerminalText.h"

namespace fen {

namespace {

struct LogState {
    std::mutex mutex;
    bool echo = true;
    bool recording = false;
    std::vector<std::string> recorded;
};

LogState& state() {
    // Built at first use, so logging works even from another file's static initialisers.
    static LogState s;
    return s;
}

// A line that quotes stored or loaded text whole (a megabyte of it) is cut: the log stays readable.
constexpr std::size_t longestLine = 2000;

std::string cut(std::string_view line) {
    // Callers must pass a line longer than the limit, or line[end] would read past its end.
    std::size_t end = longestLine;
    // Never split a UTF-8 character.
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
    return std::string(line.substr(0, end)) + "... (" + std::to_string(line.size() - end) + " more bytes)";
}

bool colourTerminal() {
    // Decided once; NO_COLOR counts even when set to nothing.
    static const bool colour = isatty(STDERR_FILENO) == 1 && !std::getenv("NO_COLOR");
    return colour;
}

std::string echoed(std::string_view line) {
    return colourTerminal() ? TerminalText::forTerminal(line) : TerminalText::plain(line);
}

void write(std::string_view whole) {
    const std::string shortened = whole.size() > longestLine ? cut(whole) : std::string();
    // An empty `shortened` means nothing was cut, and the caller's text is used without a copy.
    const std::string_view line = shortened.empty() ? whole : std::string_view(shortened);
    LogState& s = state();
    // Held over both outputs, so lines from different threads neither mix nor change order between
    // them.
    std::lock_guard lock(s.mutex);
    if (s.echo) std::cerr << echoed(line) << '\n';
    if (s.recording) s.recorded.emplace_back(line);
}

}  // namespace

void Log::info(std::string_view line) { write(line); }
void Log::warning(std::string_view line) { write(line); }
void Log::error(std::string_view line) { write(line); }

void Log::setEcho(bool toStandardError) {
    std::lock_guard lock(state().mutex);
    state().echo = toStandardError;
}

void Log::setRecording(bool keepLines) {
    std::lock_guard lock(state().mutex);
    state().recording = keepLines;
}

std::size_t Log::count(std::string_view text) {
    std::lock_guard lock(state().mutex);
    std::size_t n = 0;
    // A line holding the text several times counts once.
    for (const auto& line : state().recorded)
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

std::vector<std::string> Log::lines() {
    std::lock_guard lock(state().mutex);
    // The copy is made under the lock, so the caller's list does not change as logging goes on.
    return state().recorded;
}

void Log::clear() {
    std::lock_guard lock(state().mutex);
    state().recorded.clear();
}

}  // namespace fen
